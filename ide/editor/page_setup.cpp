/*
 * Carries the four margins between the printer and the profile, in millimetres on both sides.
 * Fractions are lost on the way, since the profile takes integers.
 */
#include "page_setup.h"

#include <QPrinter>
#include <cmath>

namespace {

// Rounds to the nearest, halves away from zero: 12.4 gives 12 and 12.5 gives 13.
int millimetres(qreal value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

QMarginsF read_page_margins(Profile& profile, const QMarginsF& fallback)
{
    const auto read = [&](const char* entry, qreal value) {
        // The fallback is rounded too, so a missing entry with fallback 12.7 yields 13.
        return qreal(profile.GetInt(kPageSetupSection, entry, millimetres(value)));
    };
    return QMarginsF(read("MarginLeft", fallback.left()), read("MarginTop", fallback.top()),
                     read("MarginRight", fallback.right()),
                     read("MarginBottom", fallback.bottom()));
}

void write_page_margins(Profile& profile, const QMarginsF& margins)
{
    profile.WriteInt(kPageSetupSection, "MarginLeft", millimetres(margins.left()));
    profile.WriteInt(kPageSetupSection, "MarginTop", millimetres(margins.top()));
    profile.WriteInt(kPageSetupSection, "MarginRight", millimetres(margins.right()));
    profile.WriteInt(kPageSetupSection, "MarginBottom", millimetres(margins.bottom()));
}

void load_page_margins(Profile& profile, QPrinter& printer)
{
    // Asked for in millimetres, the unit of the stored values, so that fallbacks and stored
    // margins can be mixed.
    const QMarginsF held = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins(read_page_margins(profile, held), QPageLayout::Millimeter);
}

void save_page_margins(Profile& profile, const QPrinter& printer)
{
    write_page_margins(profile, printer.pageLayout().margins(QPageLayout::Millimeter));
}
