// The deep-slip-line picture: the wedge with and without a berm, the anchor with and
// without its panel, and both groups of forces.

#include "GrafikLauf.h"

#include <cmath>

namespace {

struct TGFFall {
    const char* name;
    std::function<void(C1ZirfInput&, C1ZirfCalc&)> aendern;
    std::size_t keilEcken;
    int typ; // anchor type: 1 with a panel
};

// A berm whose slope runs from x = a to x = e at the ground level of the wall, 1 m high.
std::function<void(C1ZirfInput&, C1ZirfCalc&)> Berme(double a, double e) {
    return [a, e](C1ZirfInput& in, C1ZirfCalc& c) {
        in.mitberme = 1;
        in.berme_dicke = 1.0;
        c.xBerme = a;
        c.yBerme = c.yGelaende;
        c.xBermeFuss = e;
        c.yBermeFuss = c.yGelaende - 1.0;
    };
}

TEST(Gleitfugenbild, WedgeAnchorAndForcesByCase) {
    const std::vector<TGFFall> faelle = {
        {"no berm", nullptr, 4, 0},
        {"anchor with a panel", nullptr, 4, 1},
        {"berm slope reaching past the equivalent wall", Berme(2.0, 100.0), 5, 0},
        {"berm ending before the equivalent wall", Berme(2.0, 4.0), 6, 0},
        {"vertical berm slope", Berme(3.0, 3.0), 6, 0},
        {"flat slip line", [](C1ZirfInput&, C1ZirfCalc& c) { c.thetaTGF = 0.0; }, 4, 0},
    };
    for (const TGFFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GrafikLauf lauf("examples/anker_frei.xml");
        C1ZirfCalc& c = *lauf.calc;
        ASSERT_GT(c.xAnkerpunkt, 4.0);
        lauf.f.in.typ = fall.typ;
        if (fall.aendern) {
            fall.aendern(lauf.f.in, c);
        }
        ASSERT_EQ(lauf.grafik->PlotTGF("TGF", 160.0, 100.0), 1);
        const emf::Reader r = GrafikLauf::Bild("TGF");
        ErwarteGesund(r);
        const auto texte = Texte(r);
        // The earth pressure on both sides of the wedge.
        EXPECT_EQ(texte.count("aus Erde"), 2u);
        ASSERT_GE(r.Polygons().size(), 4u);
        EXPECT_EQ(r.Polygons()[1].size(), fall.keilEcken);
        const Welt w(r, c.yFussTGF);
        // The wedge: wall head level, lower slip point, equivalent wall.
        const auto& keil = r.Polygons()[1];
        EXPECT_NEAR(w.Y(keil[1]), c.yFussTGF, 0.05);
        EXPECT_NEAR(w.X(keil[2]), c.xAnkerpunkt, 0.05);
        EXPECT_NEAR(w.Y(keil[2]), c.yAnkerpunkt, 0.05);
        // The anchor band, then the panel for an anchor of type 1.
        const double winkel = lauf.f.in.ankerneigung / c.GradFaktor;
        const double xEnde = std::cos(winkel) * lauf.f.in.ankerlaenge;
        const auto& anker = r.Polygons()[2];
        EXPECT_NEAR(w.X(anker[1]), xEnde, 0.05);
        const auto& danach = r.Polygons()[3];
        const bool tafel = danach.size() == 4 && std::fabs(w.X(danach[0]) - xEnde) < 0.05 &&
                           std::fabs(w.X(danach[1]) - xEnde - 0.1) < 0.05;
        EXPECT_EQ(tafel, fall.typ == 1);
    }
}

// Both groups of forces take the loads' diagrams in the order of the loading diagram:
// every block load's vertical part, then their horizontal parts, then the same for the
// line loads; a load whose figures have no ordinate keeps its caption. The left group
// runs from the wall to the left (captions ending at their diagram's right edge), the
// right group from the anchor's end to the right.
TEST(Gleitfugenbild, LoadsByKindOnBothSidesOfTheWedge) {
    GrafikLauf lauf("examples/anker_eingespannt.xml", VierLasten);
    ASSERT_EQ(lauf.grafik->PlotTGF("TGF", 160.0, 100.0), 1);
    const emf::Reader r = GrafikLauf::Bild("TGF");
    ErwarteGesund(r);
    const std::vector<std::string> lasten = {"vert Lf. 1", "vert Lf. 2",  "hor Lf. 1",
                                             "hor Lf. 2",  "vertE Lf. 2", "vertE Lf. 1",
                                             "horE Lf. 2", "horE Lf. 1"};
    std::vector<std::string> links = {"aus Erde", "aus 2"};
    links.insert(links.end(), lasten.begin(), lasten.end());
    std::vector<std::string> rechts = links;
    // The water behind the wall (4 m) on the wall's back, and on the equivalent wall
    // where it reaches below the level; last the water on the slip line, on the line.
    links.push_back("Wasser auf Wand");
    if (lauf.calc->yAnkerpunkt > lauf.f.in.tgh) {
        rechts.push_back("Wasser auf Ersatzwand");
    }
    std::vector<Abschnitt> abschnitte = Abschnitte(r);
    ASSERT_FALSE(abschnitte.empty());
    EXPECT_EQ(abschnitte.back().titel, "Wasser auf Gleitfuge");
    abschnitte.pop_back();
    ASSERT_EQ(abschnitte.size(), links.size() + rechts.size());
    for (std::size_t k = 0; k < abschnitte.size(); ++k) {
        const bool linkeGruppe = k < links.size();
        const std::string& titel = linkeGruppe ? links[k] : rechts[k - links.size()];
        SCOPED_TRACE(titel);
        const Abschnitt& a = abschnitte[k];
        EXPECT_EQ(a.titel, titel);
        const bool letzter = k + 1 == abschnitte.size() || k + 1 == links.size() ||
                             !GleicheZeile(a, abschnitte[k + 1]);
        if (linkeGruppe) {
            // Right to left: each figure between its caption's end and the next one's.
            const int rand = a.text.box.right;
            const int weiter = letzter ? -(1 << 30) : abschnitte[k + 1].text.box.right;
            EXPECT_GT(rand, weiter);
            for (const auto& figur : a.figuren) {
                for (const emf::Point& p : figur) {
                    EXPECT_LE(p.x, rand + 2);
                    EXPECT_GT(p.x, weiter);
                }
            }
        } else {
            const int rand = a.text.reference.x;
            const int weiter = letzter ? 1 << 30 : abschnitte[k + 1].text.reference.x;
            EXPECT_LT(rand, weiter);
            for (const auto& figur : a.figuren) {
                for (const emf::Point& p : figur) {
                    EXPECT_GE(p.x, rand - 2);
                    EXPECT_LT(p.x, weiter);
                }
            }
        }
    }
}

// The pore water as the check takes it, on the wedge's faces: on the wall's back (left
// group) and the equivalent wall (right group) as diagrams, on the slip line as a figure
// on the line itself, normal to it on the side the water presses from, its width at each
// end the pore pressure there at the pictures' one scale. A wedge above the water has
// none.
TEST(Gleitfugenbild, PoreWaterOnTheWedgesFaces) {
    {
        GrafikLauf trocken("examples/anker_sand.xml");
        ASSERT_EQ(trocken.grafik->PlotTGF("TGF", 160.0, 100.0), 1);
        const emf::Reader r = GrafikLauf::Bild("TGF");
        for (const std::string& t : Texte(r)) {
            EXPECT_EQ(t.find("Wasser"), std::string::npos) << t;
        }
    }
    GrafikLauf lauf("examples/anker_frei.xml");
    const C1ZirfCalc& c = *lauf.calc;
    const double tgh = lauf.f.in.tgh;
    ASSERT_GT(c.yAnkerpunkt, tgh); // the water reaches the equivalent wall too
    ASSERT_EQ(lauf.grafik->PlotTGF("TGF", 160.0, 100.0), 1);
    const emf::Reader r = GrafikLauf::Bild("TGF");
    ErwarteGesund(r);
    const auto texte = Texte(r);
    EXPECT_EQ(texte.count("aus Wasser"), 0u);
    EXPECT_EQ(texte.count("Wasser auf Wand"), 1u);
    EXPECT_EQ(texte.count("Wasser auf Ersatzwand"), 1u);
    const Welt w(r, c.yFussTGF);
    const std::vector<Abschnitt> abschnitte = Abschnitte(r);
    const auto abschnitt = [&](const std::string& titel) {
        for (const Abschnitt& a : abschnitte) {
            if (a.titel == titel) {
                return a;
            }
        }
        ADD_FAILURE() << "no " << titel;
        return Abschnitt{};
    };
    // The wall's diagram: from the level down to the foot, its width there the pressure.
    const Abschnitt wand = abschnitt("Wasser auf Wand");
    ASSERT_EQ(wand.figuren.size(), 1u);
    double oben = 1e9;
    double breite = 0.0;
    for (const emf::Point& p : wand.figuren[0]) {
        oben = std::min(oben, w.Y(p));
    }
    const auto& wf = wand.figuren[0];
    for (const emf::Point& p : wf) {
        for (const emf::Point& q : wf) {
            if (std::fabs(w.Y(p) - c.yFussTGF) < 0.05 && std::fabs(w.Y(q) - c.yFussTGF) < 0.05) {
                breite = std::max(breite, std::fabs(w.X(p) - w.X(q)));
            }
        }
    }
    EXPECT_NEAR(oben, tgh, 0.05);
    ASSERT_GT(breite, 0.5);
    // The slip line's figure: two corners on the line (where it enters the water, here the
    // anchor point, and the foot), two outside it, below the line.
    const Abschnitt gleitfuge = abschnitt("Wasser auf Gleitfuge");
    ASSERT_EQ(gleitfuge.figuren.size(), 1u);
    const auto& g = gleitfuge.figuren[0];
    ASSERT_EQ(g.size(), 4u);
    const double xD = c.xAnkerpunkt;
    const double yD = c.yAnkerpunkt;
    EXPECT_NEAR(w.X(g[0]), xD, 0.05);
    EXPECT_NEAR(w.Y(g[0]), yD, 0.05);
    EXPECT_NEAR(w.X(g[1]), c.xFussTGF, 0.05);
    EXPECT_NEAR(w.Y(g[1]), c.yFussTGF, 0.05);
    const double lx = w.X(g[0]) - w.X(g[1]);
    const double ly = w.Y(g[0]) - w.Y(g[1]);
    const auto normal = [&](const emf::Point& auf, const emf::Point& aussen) {
        const double dx = w.X(aussen) - w.X(auf);
        const double dy = w.Y(aussen) - w.Y(auf);
        EXPECT_NEAR((dx * lx + dy * ly) / std::hypot(lx, ly), 0.0, 0.05); // normal to it
        EXPECT_GT(dy, 0.0);                                               // below it
        return std::hypot(dx, dy);
    };
    const double amFuss = normal(g[1], g[2]);
    const double amAnker = normal(g[0], g[3]);
    // At the foot as wide as the wall's diagram (the same pressure); in proportion to the
    // depth below the level along the line.
    EXPECT_NEAR(amFuss, breite, 0.05);
    EXPECT_NEAR(amAnker / amFuss, (yD - tgh) / (c.yFussTGF - tgh), 0.01);
}

} // namespace
