/*
 * Blank lines and an included class make line numbers drift.
 */
#include "line_markers.hpp"

int Gauge::raise(int by)
{
    level = level + by;

    return level;
}

int probe()
{
    Gauge g;
    return g.raise(2);
}
