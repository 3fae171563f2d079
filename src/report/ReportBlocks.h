#pragma once

#include <array>

// The template blocks of the report: first string-table entry and number of lines.
// Every writer loads its blocks by these names, so the catalogue test walks exactly
// what the report reads.
struct C1TemplateBlock {
    int iAnf;
    int nZeilen;
};

namespace ReportBlocks {

inline constexpr C1TemplateBlock kModus{1, 2};
inline constexpr C1TemplateBlock kSystemUndBelastung{5, 1};
inline constexpr C1TemplateBlock kGelaendeTitel{8, 1};
inline constexpr C1TemplateBlock kGelaende{10, 11};
inline constexpr C1TemplateBlock kBodenschichten{23, 12};
inline constexpr C1TemplateBlock kBelastungTitel{48, 1};
inline constexpr C1TemplateBlock kAuflast{49, 4};
inline constexpr C1TemplateBlock kBlocklast{54, 4};
inline constexpr C1TemplateBlock kLinienlast{60, 4};
inline constexpr C1TemplateBlock kLastSeiten{64, 2};
inline constexpr C1TemplateBlock kVerdichtungHinweis{67, 1};
inline constexpr C1TemplateBlock kKopflast{68, 5};
// The older settings chapter's block. It starts inside the head-load block, so its
// lines' tags do not count its own lines: it is written line by line with each
// line's own row (C1RTFX::WriteEigeneZeile) and stays out of kAlle.
inline constexpr C1TemplateBlock kKopflastenAnsatz{69, 15};
inline constexpr C1TemplateBlock kErddruckAnsatz{76, 6};
inline constexpr C1TemplateBlock kStaendigeLasten{85, 8};
inline constexpr C1TemplateBlock kVeraenderlicheLasten{96, 4};
inline constexpr C1TemplateBlock kBeiwerte{113, 10};
inline constexpr C1TemplateBlock kBeiwerteErsatzwand{113, 8};
inline constexpr C1TemplateBlock kBerme{132, 6};
inline constexpr C1TemplateBlock kVertikaleBlocklasten{138, 5};
inline constexpr C1TemplateBlock kHorizontaleBlocklasten{144, 7};
inline constexpr C1TemplateBlock kLinienlasten{153, 5};
inline constexpr C1TemplateBlock kErsatzkraftNeigung{164, 1};
inline constexpr C1TemplateBlock kMassgebend{175, 9};
inline constexpr C1TemplateBlock kSystem{191, 15};
inline constexpr C1TemplateBlock kSystemOhneAnker{191, 13};
inline constexpr C1TemplateBlock kWasserdruck{206, 4};
inline constexpr C1TemplateBlock kDivergiert{210, 1};
// In place of the depth and what depends on it when the iteration diverged.
inline constexpr C1TemplateBlock kEinbindungDivergiert{480, 1};
// Why it diverged: in which load state, and what the wall lacks there.
inline constexpr C1TemplateBlock kDivergenzGrund{483, 1};
// Under the soil-layer table: which unit weight each side takes.
inline constexpr C1TemplateBlock kWichteJeSeite{481, 1};
inline constexpr C1TemplateBlock kTragsicherheit{211, 13};
inline constexpr C1TemplateBlock kProfil{211, 14};
inline constexpr C1TemplateBlock kErdwiderlager{225, 9};
inline constexpr C1TemplateBlock kSchnittgroessen{235, 1};
inline constexpr C1TemplateBlock kVertikalkraefte{236, 1};
inline constexpr C1TemplateBlock kEinwirkungen{247, 1};
inline constexpr C1TemplateBlock kMaterialversagen{268, 14};
inline constexpr C1TemplateBlock kRundstahlanker{285, 9};
inline constexpr C1TemplateBlock kErsatzwand{297, 1};
inline constexpr C1TemplateBlock kHerausziehen{301, 12};
inline constexpr C1TemplateBlock kBeanspruchungen{315, 1};
inline constexpr C1TemplateBlock kVertikalkomponente{333, 1};
inline constexpr C1TemplateBlock kTiefeGleitfuge{347, 7};
inline constexpr C1TemplateBlock kGleitkoerperKraefte{357, 17};
// The pore water on the slip body's cuts and ground, what the table's rows mean and the
// sum that gives the possible anchor force.
inline constexpr C1TemplateBlock kGleitkoerperWasser{600, 10};
// The earth pressure on the slip body's cuts in layered soil and what it means.
inline constexpr C1TemplateBlock kGleitkoerperTrennfugen{620, 4};
// The loads on the slip body's segments in either set, and the forces of the set with the
// variable loads with the sum that gives its possible anchor force.
inline constexpr C1TemplateBlock kGleitkoerperVeraenderlich{850, 13};
// The pull-out resistance of a tie rod, as the input gives it.
inline constexpr C1TemplateBlock kZuggliedWiderstand{863, 1};
// Under the vertical-force check: the share of the passive side and its balance.
inline constexpr C1TemplateBlock kVertikalAnteil{864, 2};
// Under a checked free foot's sums: what they are.
inline constexpr C1TemplateBlock kQuerkraefteText{866, 1};
// In the head: the input file and the date of the run (without a file: the date).
inline constexpr C1TemplateBlock kLauf{867, 2};
inline constexpr C1TemplateBlock kKombinationen{375, 4};
inline constexpr C1TemplateBlock kAnkerkraft{382, 17};
inline constexpr C1TemplateBlock kVerdichtungTitel{408, 1};
inline constexpr C1TemplateBlock kVerdichtung{408, 6};
inline constexpr C1TemplateBlock kVerdichtungTabelle{415, 3};
inline constexpr C1TemplateBlock kNorm{421, 3};
// The rows of the vertical-force check of either wall in its governing load state.
inline constexpr C1TemplateBlock kVertikalnachweis{436, 10};
// A load state the wall cannot stand in.
inline constexpr C1TemplateBlock kUngueltigerZustand{454, 1};
// A load state the support cannot hold, designed without it.
inline constexpr C1TemplateBlock kOhneStuetze{455, 1};
inline constexpr C1TemplateBlock kProfilUrteil{470, 2};
inline constexpr C1TemplateBlock kLastzustand{472, 5};
// The earth-support rows of the layers' larger-of share and the marks that point to them.
inline constexpr C1TemplateBlock kErdwiderlagerVerkehr{490, 5};
// The earth support's row of the foot force C, what it is, and the horizontal balance of
// the forces of the state of the rows.
inline constexpr C1TemplateBlock kErdwiderlagerFuss{550, 4};
// A checked depth: the system computed, the input's, the verdict and the depths' meaning.
inline constexpr C1TemplateBlock kNachweisTiefe{500, 12};
// The load states a report names, each with its load cases and factors.
inline constexpr C1TemplateBlock kLastzustaende{520, 8};
// The design situation the run computes in, the partial factors it takes and those of the
// input it takes not.
inline constexpr C1TemplateBlock kBemessungssituation{530, 10};
// What the diagrams of internal forces label where the load states give two lines.
inline constexpr C1TemplateBlock kSchnittgroessenLinien{540, 1};
// What the side beside a row of the internal forces means where the normal force steps.
inline constexpr C1TemplateBlock kNormalkraftSeite{580, 1};
// What a fixity of the anchored wall's foot is, then how its extra depth is found: for a
// designed depth, or for a given one shorter than its design.
inline constexpr C1TemplateBlock kEinspannungMethode{556, 3};
// Which earth pressure the redistribution takes, and which it leaves.
inline constexpr C1TemplateBlock kUmlagerungUmfang{559, 2};
// Where the deep slip line ends at the foot (a fixed or partly fixed foot, or a free one),
// then which loads each share takes.
inline constexpr C1TemplateBlock kGleitfugeFuss{561, 3};
// Under the water pressure table: how it is made.
inline constexpr C1TemplateBlock kWasserHydrostatisch{564, 1};
// Under the tables of bounded loads: the coefficient of their earth pressure in layers.
inline constexpr C1TemplateBlock kKeilGemittelt{565, 1};
// What the program does not check: without and with an anchor plate.
inline constexpr C1TemplateBlock kNichtNachgewiesen{566, 2};
// A checked wall's system page: the system computed and why, the system entered and the
// depth it needs, what the forces are of; then what the depth check compares.
inline constexpr C1TemplateBlock kSystemGerechnet{700, 12};
inline constexpr C1TemplateBlock kTiefeVergleich{712, 9};
// Rows of the system table: the rotation sums, the depth before rounding, the wall's
// length, its embedment and the levels of its head and foot.
inline constexpr C1TemplateBlock kTiefenZeilen{730, 10};
// The earth support's balance of the beam whose anchor force every chapter prints: what
// it is where its forces are the rows', and the beam's own where the state needs more of
// the passive side or the two differ by the resultants' places.
inline constexpr C1TemplateBlock kAuflagerbilanzBalken{750, 5};
// Under the diagrams of the internal forces: the states their lines envelope and the state
// of the deflection.
inline constexpr C1TemplateBlock kSchnittgroessenZustaende{757, 2};
// Every combination of the input and what the run uses it for.
inline constexpr C1TemplateBlock kKombinationenEingabe{760, 3};

inline constexpr std::array kAlle = {kModus,
                                     kSystemUndBelastung,
                                     kGelaendeTitel,
                                     kGelaende,
                                     kBodenschichten,
                                     kBelastungTitel,
                                     kAuflast,
                                     kBlocklast,
                                     kLinienlast,
                                     kLastSeiten,
                                     kVerdichtungHinweis,
                                     kKopflast,
                                     kErddruckAnsatz,
                                     kStaendigeLasten,
                                     kVeraenderlicheLasten,
                                     kBeiwerte,
                                     kBeiwerteErsatzwand,
                                     kBerme,
                                     kVertikaleBlocklasten,
                                     kHorizontaleBlocklasten,
                                     kLinienlasten,
                                     kErsatzkraftNeigung,
                                     kMassgebend,
                                     kSystem,
                                     kSystemOhneAnker,
                                     kWasserdruck,
                                     kDivergiert,
                                     kEinbindungDivergiert,
                                     kDivergenzGrund,
                                     kWichteJeSeite,
                                     kTragsicherheit,
                                     kProfil,
                                     kErdwiderlager,
                                     kSchnittgroessen,
                                     kVertikalkraefte,
                                     kEinwirkungen,
                                     kMaterialversagen,
                                     kRundstahlanker,
                                     kErsatzwand,
                                     kHerausziehen,
                                     kBeanspruchungen,
                                     kVertikalkomponente,
                                     kTiefeGleitfuge,
                                     kGleitkoerperKraefte,
                                     kGleitkoerperWasser,
                                     kGleitkoerperTrennfugen,
                                     kGleitkoerperVeraenderlich,
                                     kZuggliedWiderstand,
                                     kVertikalAnteil,
                                     kQuerkraefteText,
                                     kLauf,
                                     kKombinationen,
                                     kAnkerkraft,
                                     kVerdichtungTitel,
                                     kVerdichtung,
                                     kVerdichtungTabelle,
                                     kNorm,
                                     kVertikalnachweis,
                                     kUngueltigerZustand,
                                     kOhneStuetze,
                                     kProfilUrteil,
                                     kLastzustand,
                                     kErdwiderlagerVerkehr,
                                     kErdwiderlagerFuss,
                                     kNachweisTiefe,
                                     kLastzustaende,
                                     kBemessungssituation,
                                     kSchnittgroessenLinien,
                                     kNormalkraftSeite,
                                     kEinspannungMethode,
                                     kUmlagerungUmfang,
                                     kGleitfugeFuss,
                                     kWasserHydrostatisch,
                                     kKeilGemittelt,
                                     kNichtNachgewiesen,
                                     kSystemGerechnet,
                                     kTiefeVergleich,
                                     kTiefenZeilen,
                                     kAuflagerbilanzBalken,
                                     kSchnittgroessenZustaende,
                                     kKombinationenEingabe};

} // namespace ReportBlocks
