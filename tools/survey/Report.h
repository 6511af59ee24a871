// A survey's results as a table, as a list of plays and as a chart. Plays come sorted by stage.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "survey/Play.h"

namespace orvell::survey {

using Plays = std::span<const Play>;

/// Cuts the plays after every stage whose number is a multiple of `stages`.
std::vector<Plays> splitIntoBands(Plays plays, int stages);
/// From 0 to 1.
double winRate(Plays plays);

/// In Markdown: a row for each band of stages and one for them all, then the stages that were never won and
/// the plays that met a fault.
std::string formatTable(Plays plays, const Setup& setup, int stagesPerRow);
/// One line for each play.
std::string formatCsv(Plays plays);
/// The win rate by stage, as an SVG picture.
std::string drawChart(Plays plays);

}  // namespace orvell::survey
