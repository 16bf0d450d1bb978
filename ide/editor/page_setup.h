// The printed page's margins, kept between runs in the profile section "CrystalEdit\PageSetup"
// as whole millimetres.
#pragma once

#include <QMarginsF>

#include "profile.h"

class QPrinter;

inline constexpr const char* kPageSetupSection = "CrystalEdit\\PageSetup";

// The stored margins; `fallback` for each one the profile lacks.
QMarginsF read_page_margins(Profile& profile, const QMarginsF& fallback);
void write_page_margins(Profile& profile, const QMarginsF& margins);

// The printer takes the stored margins, or keeps its own where none is stored.
void load_page_margins(Profile& profile, QPrinter& printer);
void save_page_margins(Profile& profile, const QPrinter& printer);
