/* A small regular-expression library behind an opaque handle (a pointer to a structure the unit never completes) compiles patterns into a node array with a union per node and matches them by recursion. models: all */
/* Supports . ^ $ * + ? [set] [^set] ranges and \d \w \s \D \W \S; the compiled form keeps class
   text in a shared buffer; matching reports the first match's position and length. */
#include "xa_test.h"

/* ---- the library's interface, as its header gives it ---- */
typedef struct regex_t *re_t;

re_t re_compile(const char *pattern);
int re_matchp(re_t pattern, const char *text, int *matchlength);
int re_match(const char *pattern, const char *text, int *matchlength);

/* ---- the implementation ---- */
#define MAX_REGEXP_OBJECTS 30
#define MAX_CHAR_CLASS_LEN 40

enum node_type {
    UNUSED, DOT, BEGIN, END, QUESTIONMARK, STAR, PLUS, CHAR, CHAR_CLASS, INV_CHAR_CLASS,
    DIGIT, NOT_DIGIT, ALPHA, NOT_ALPHA, WHITESPACE, NOT_WHITESPACE
};

typedef struct regex_node {
    unsigned char type;
    union {
        unsigned char ch;
        unsigned char *ccl;
    } u;
} regex_node;

static regex_node re_compiled[MAX_REGEXP_OBJECTS];
static unsigned char ccl_buf[MAX_CHAR_CLASS_LEN];

static int matchpattern(const regex_node *pattern, const char *text, int *matchlength);

static int matchdigit(char c) { return c >= '0' && c <= '9'; }
static int matchalpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
static int matchwhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
static int matchalphanum(char c) { return c == '_' || matchalpha(c) || matchdigit(c); }
static int matchrange(char c, const char *str)
{
    return c != '-' && str[0] != '\0' && str[0] != '-' && str[1] == '-' && str[2] != '\0' &&
           c >= str[0] && c <= str[2];
}
static int matchdot(char c) { return c != '\n' && c != '\r'; }
static int ismetachar(char c)
{
    return c == 's' || c == 'S' || c == 'w' || c == 'W' || c == 'd' || c == 'D';
}

static int matchmetachar(char c, const char *str)
{
    switch (str[0]) {
    case 'd': return matchdigit(c);
    case 'D': return !matchdigit(c);
    case 'w': return matchalphanum(c);
    case 'W': return !matchalphanum(c);
    case 's': return matchwhitespace(c);
    case 'S': return !matchwhitespace(c);
    default: return c == str[0];
    }
}

static int matchcharclass(char c, const char *str)
{
    do {
        if (matchrange(c, str))
            return 1;
        else if (str[0] == '\\') {
            str += 1;
            if (matchmetachar(c, str))
                return 1;
            else if (c == str[0] && !ismetachar(c))
                return 1;
        } else if (c == str[0]) {
            if (c == '-')
                return str[-1] == '\0' || str[1] == '\0';
            return 1;
        }
    } while (*str++ != '\0');
    return 0;
}

static int matchone(regex_node p, char c)
{
    switch (p.type) {
    case DOT: return matchdot(c);
    case CHAR_CLASS: return matchcharclass(c, (const char *)p.u.ccl);
    case INV_CHAR_CLASS: return !matchcharclass(c, (const char *)p.u.ccl);
    case DIGIT: return matchdigit(c);
    case NOT_DIGIT: return !matchdigit(c);
    case ALPHA: return matchalphanum(c);
    case NOT_ALPHA: return !matchalphanum(c);
    case WHITESPACE: return matchwhitespace(c);
    case NOT_WHITESPACE: return !matchwhitespace(c);
    default: return p.u.ch == c;
    }
}

static int matchstar(regex_node p, const regex_node *pattern, const char *text, int *matchlength)
{
    int prelen = *matchlength;
    const char *prepoint = text;
    while (text[0] != '\0' && matchone(p, *text)) {
        text++;
        (*matchlength)++;
    }
    while (text >= prepoint) {
        if (matchpattern(pattern, text--, matchlength))
            return 1;
        (*matchlength)--;
    }
    *matchlength = prelen;
    return 0;
}

static int matchplus(regex_node p, const regex_node *pattern, const char *text, int *matchlength)
{
    const char *prepoint = text;
    while (text[0] != '\0' && matchone(p, *text)) {
        text++;
        (*matchlength)++;
    }
    while (text > prepoint) {
        if (matchpattern(pattern, text--, matchlength))
            return 1;
        (*matchlength)--;
    }
    return 0;
}

static int matchquestion(regex_node p, const regex_node *pattern, const char *text, int *matchlength)
{
    if (p.type == UNUSED)
        return 1;
    if (matchpattern(pattern, text, matchlength))
        return 1;
    if (*text && matchone(p, *text++)) {
        if (matchpattern(pattern, text, matchlength)) {
            (*matchlength)++;
            return 1;
        }
    }
    return 0;
}

static int matchpattern(const regex_node *pattern, const char *text, int *matchlength)
{
    int pre = *matchlength;
    do {
        if (pattern[0].type == UNUSED || pattern[1].type == QUESTIONMARK)
            return matchquestion(pattern[0], &pattern[2], text, matchlength);
        else if (pattern[1].type == STAR)
            return matchstar(pattern[0], &pattern[2], text, matchlength);
        else if (pattern[1].type == PLUS)
            return matchplus(pattern[0], &pattern[2], text, matchlength);
        else if (pattern[0].type == END && pattern[1].type == UNUSED)
            return text[0] == '\0';
        (*matchlength)++;
    } while (text[0] != '\0' && matchone(*pattern++, *text++));
    *matchlength = pre;
    return 0;
}

re_t re_compile(const char *pattern)
{
    int ccl_bufidx = 1;
    char c;
    int i = 0, j = 0;
    while (pattern[i] != '\0' && j + 1 < MAX_REGEXP_OBJECTS) {
        c = pattern[i];
        switch (c) {
        case '^': re_compiled[j].type = BEGIN; break;
        case '$': re_compiled[j].type = END; break;
        case '.': re_compiled[j].type = DOT; break;
        case '*': re_compiled[j].type = STAR; break;
        case '+': re_compiled[j].type = PLUS; break;
        case '?': re_compiled[j].type = QUESTIONMARK; break;
        case '\\':
            if (pattern[i + 1] != '\0') {
                i += 1;
                switch (pattern[i]) {
                case 'd': re_compiled[j].type = DIGIT; break;
                case 'D': re_compiled[j].type = NOT_DIGIT; break;
                case 'w': re_compiled[j].type = ALPHA; break;
                case 'W': re_compiled[j].type = NOT_ALPHA; break;
                case 's': re_compiled[j].type = WHITESPACE; break;
                case 'S': re_compiled[j].type = NOT_WHITESPACE; break;
                default:
                    re_compiled[j].type = CHAR;
                    re_compiled[j].u.ch = pattern[i];
                    break;
                }
            }
            break;
        case '[': {
            int buf_begin = ccl_bufidx;
            if (pattern[i + 1] == '^') {
                re_compiled[j].type = INV_CHAR_CLASS;
                i += 1;
                if (pattern[i + 1] == 0)
                    return 0;
            } else
                re_compiled[j].type = CHAR_CLASS;
            while (pattern[++i] != ']' && pattern[i] != '\0') {
                if (pattern[i] == '\\') {
                    if (ccl_bufidx >= MAX_CHAR_CLASS_LEN - 1 || pattern[i + 1] == 0)
                        return 0;
                    ccl_buf[ccl_bufidx++] = pattern[i++];
                } else if (ccl_bufidx >= MAX_CHAR_CLASS_LEN)
                    return 0;
                ccl_buf[ccl_bufidx++] = pattern[i];
            }
            if (ccl_bufidx >= MAX_CHAR_CLASS_LEN)
                return 0;
            ccl_buf[ccl_bufidx++] = 0;
            re_compiled[j].u.ccl = &ccl_buf[buf_begin];
            break;
        }
        default:
            re_compiled[j].type = CHAR;
            re_compiled[j].u.ch = c;
            break;
        }
        if (pattern[i] == 0)
            return 0;
        i += 1;
        j += 1;
    }
    re_compiled[j].type = UNUSED;
    return (re_t)re_compiled;
}

int re_matchp(re_t pattern, const char *text, int *matchlength)
{
    const regex_node *nodes = (const regex_node *)pattern;
    *matchlength = 0;
    if (pattern != 0) {
        if (nodes[0].type == BEGIN)
            return matchpattern(&nodes[1], text, matchlength) ? 0 : -1;
        else {
            int idx = -1;
            do {
                idx += 1;
                if (matchpattern(nodes, text, matchlength)) {
                    if (text[0] == '\0')
                        return -1;
                    return idx;
                }
            } while (*text++ != '\0');
        }
    }
    return -1;
}

int re_match(const char *pattern, const char *text, int *matchlength)
{
    return re_matchp(re_compile(pattern), text, matchlength);
}

/* ---- the tests ---- */
struct case_t {
    const char *pattern;
    const char *text;
};

static const struct case_t cases[] = {
    {"\\d", "5"},
    {"\\w+", "hej"},
    {"\\s", "\t \n"},
    {"\\S", "\t \n"},
    {"[\\s]", "\t \n"},
    {"\\d\\d:\\d\\d", "at 12:34 today"},
    {"^[\\w]+", "_word2 rest"},
    {"[0-9]+", "abc 0451 x"},
    {"[^0-9]+$", "123abc"},
    {"^a*b?c+$", "aaacc"},
    {"^a*b?c+$", "abbc"},
    {"colou?r", "the color red"},
    {"colou?r", "the colour red"},
    {"x.z", "xyzzy"},
    {"\\d+\\.\\d*", "pi is 3.14159!"},
    {"[Hh]ello [Ww]orld\\s*[!]?", "Hello world !  "},
    {"a+$", "baaa"},
    {".*c", "abcabc"},
    {"[a-f0-9]+", "zz-deadBEEF"},
    {"[-xy]+", "a-x-yb"},
    {"^$", ""},
    {"^\\d", "x1"},
    {"[abc", "abc"},
    {"\\W+", "ab, cd"},
    {"[\\d\\s]+z", "a 1 2 3z"},
};

int main(void)
{
    u16 i;
    int length;
    re_t handle;
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        int at = re_match(cases[i].pattern, cases[i].text, &length);
        print_str(cases[i].pattern);
        print_str(" ~ \"");
        print_str(cases[i].text);
        print_str("\": ");
        if (at < 0)
            print_str("no match");
        else {
            print_str("at ");
            print_i16((i16)at);
            print_str(" length ");
            print_i16((i16)length);
        }
        put_char('\n');
    }
    handle = re_compile("[Kk]ey=\\w+");
    show("handle valid", handle != 0);
    show("reuse 1", re_matchp(handle, "set key=value", &length));
    show("reuse length", length);
    show("reuse 2", re_matchp(handle, "Key=", &length));
    return 0;
}
