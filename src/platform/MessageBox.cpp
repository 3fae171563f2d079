/*
 * Records every message in a process-wide list before handing it to the sink, so the list holds
 * messages even with no sink installed; the answer is always 1.
 */
#include "platform/MessageBox.h"

#include <utility>

namespace {

QEL_MessageSink& Sink() {
    static QEL_MessageSink sink;
    return sink;
}

std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

} // namespace

int QEL_MessageBox(const std::string& text, QEL_MessageKind kind) {
    Shown().push_back(text);
    if (Sink()) {
        Sink()(text, kind);
    }
    return 1;
}

void QEL_SetMessageSink(QEL_MessageSink sink) {
    Sink() = std::move(sink);
}

const std::vector<std::string>& QEL_ShownMessages() {
    return Shown();
}

void QEL_ClearShownMessages() {
    Shown().clear();
}
