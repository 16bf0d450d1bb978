/*
 * #line directives tie the C text to the source or header line it came from, so compiler messages
 * name those.
 */
#line 1 "line_markers.cpp"
#line 1 "line_markers.hpp"
struct Gauge {
#line 7 "line_markers.hpp"
    int level;
};
#line 3 "line_markers.hpp"
static void __ct__5GaugeFv(struct Gauge *this);
int raise__5GaugeFi(struct Gauge *this, int by);
#line 3 "line_markers.hpp"
static void __ct__5GaugeFv(struct Gauge *this)
#line 3 "line_markers.hpp"
{
#line 3 "line_markers.hpp"
    this->level = 0;
}
#line 3 "line_markers.cpp"
int raise__5GaugeFi(struct Gauge *this, int by)
{
    this->level = this->level + by;
#line 7 "line_markers.cpp"
    return this->level;
}
#line 10 "line_markers.cpp"
int probe__Fv(void)
{
    struct Gauge g;
#line 12 "line_markers.cpp"
    __ct__5GaugeFv(&g);
    return raise__5GaugeFi(&g, 2);
}
