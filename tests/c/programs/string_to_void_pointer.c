/* models: all */
/* A string constant converts to void * and const void * without a cast: passed to such a
   parameter, assigned, or given as a static or automatic initial value, the pointer holds the
   string's address. */
#include "xa_test.h"

void *vp = "file";
const void *cvp = "const";
void *table[2] = {"ab", "cd"};

static void out(const void *p) { print_str((const char *)p); put_char('\n'); }
static i16 first(void *p) { return *(char *)p; }

int main(void)
{
    void *lv = "local";
    const void *lcv = "local const";
    out("argument");
    show("first", first("Z"));
    out(vp);
    out(cvp);
    out(table[1]);
    out(lv);
    out(lcv);
    vp = "assigned";
    out(vp);
    return 0;
}
