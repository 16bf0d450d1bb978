/* A serial-console command shell: lines split in place into argc/argv, commands found by name in a table of structures with handlers taking (int argc, char *argv[]), variables kept in a char[][] name table, history in a ring of fixed-size lines, and numbers parsed from arguments. models: all */
/* argv is an array of char pointers into the line buffer; handlers index argv[i][j], walk char **
   and return status codes that the shell prints; rows of the name table are copied and compared. */
#include "xa_test.h"

#define MAX_ARGS 6
#define LINE_LEN 40
#define HISTORY 4
#define VARS 5
#define NAME_LEN 8

static char var_names[VARS][NAME_LEN];
static i16 var_values[VARS];
static char history[HISTORY][LINE_LEN];
static u16 history_count;

static int str_eq(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

static void str_copy(char *dst, const char *src, u16 max)
{
    while (--max && *src)
        *dst++ = *src++;
    *dst = 0;
}

static int split(char *line, char *argv[], int max)
{
    int argc = 0;
    while (*line) {
        while (*line == ' ')
            *line++ = 0;
        if (!*line)
            break;
        if (argc == max)
            return -1;
        argv[argc++] = line;
        if (*line == '"') {
            argv[argc - 1] = ++line;
            while (*line && *line != '"')
                line++;
            if (*line)
                *line++ = 0;
        } else
            while (*line && *line != ' ')
                line++;
    }
    return argc;
}

static int parse_number(const char *s, i16 *out)
{
    i16 v = 0, sign = 1;
    if (*s == '-') {
        sign = -1;
        s++;
    }
    if (!*s)
        return 0;
    for (; *s; s++) {
        if (*s < '0' || *s > '9')
            return 0;
        v = (i16)(v * 10 + (*s - '0'));
    }
    *out = (i16)(v * sign);
    return 1;
}

static int find_var(const char *name)
{
    int i;
    for (i = 0; i < VARS; i++)
        if (var_names[i][0] && str_eq(var_names[i], name))
            return i;
    return -1;
}

static int cmd_echo(int argc, char *argv[])
{
    int i;
    for (i = 1; i < argc; i++) {
        print_str(argv[i]);
        put_char(i + 1 < argc ? ' ' : '\n');
    }
    if (argc == 1)
        put_char('\n');
    return 0;
}

static int cmd_set(int argc, char *argv[])
{
    int slot;
    i16 v;
    if (argc != 3)
        return 2;
    if (!parse_number(argv[2], &v))
        return 3;
    slot = find_var(argv[1]);
    if (slot < 0) {
        for (slot = 0; slot < VARS && var_names[slot][0]; slot++)
            ;
        if (slot == VARS)
            return 4;
        str_copy(var_names[slot], argv[1], NAME_LEN);
    }
    var_values[slot] = v;
    return 0;
}

static int cmd_get(int argc, char **argv)
{
    int slot;
    char **arg;
    for (arg = argv + 1; arg < argv + argc; arg++) {
        slot = find_var(*arg);
        print_str(*arg);
        put_char('=');
        if (slot < 0)
            print_str("?");
        else
            print_i16(var_values[slot]);
        put_char('\n');
    }
    return argc > 1 ? 0 : 2;
}

static int cmd_sum(int argc, char *argv[])
{
    i16 total = 0, v;
    int i, slot;
    for (i = 1; i < argc; i++) {
        if (parse_number(argv[i], &v))
            total += v;
        else if ((slot = find_var(argv[i])) >= 0)
            total += var_values[slot];
        else
            return 3;
    }
    show("sum", total);
    return 0;
}

static int cmd_history(int argc, char *argv[])
{
    u16 i, first = history_count > HISTORY ? history_count - HISTORY : 0;
    (void)argc;
    (void)argv;
    for (i = first; i < history_count; i++) {
        print_u16(i + 1);
        put_char(' ');
        print_str(history[i % HISTORY]);
        put_char('\n');
    }
    return 0;
}

static int cmd_vars(int argc, char *argv[])
{
    char (*row)[NAME_LEN];
    (void)argc;
    (void)argv;
    for (row = var_names; row < var_names + VARS; row++)
        if ((*row)[0]) {
            print_str(*row);
            put_char(' ');
        }
    put_char('\n');
    return 0;
}

static const struct command {
    char name[8];
    int (*run)(int argc, char *argv[]);
    const char *help;
} commands[] = {
    {"echo", cmd_echo, "print the arguments"},
    {"set", cmd_set, "set NAME VALUE"},
    {"get", cmd_get, "get NAME..."},
    {"sum", cmd_sum, "sum NUMBER|NAME..."},
    {"history", cmd_history, "the last lines"},
    {"vars", cmd_vars, "the variable names"},
};

static void execute(const char *input)
{
    char line[LINE_LEN];
    char *argv[MAX_ARGS];
    int argc, status = 1;
    u16 i;

    str_copy(history[history_count % HISTORY], input, LINE_LEN);
    history_count++;
    str_copy(line, input, LINE_LEN);
    print_str("> ");
    print_str(input);
    put_char('\n');
    argc = split(line, argv, MAX_ARGS);
    if (argc < 0) {
        print_str("too many arguments\n");
        return;
    }
    if (argc == 0)
        return;
    for (i = 0; i < sizeof commands / sizeof commands[0]; i++)
        if (str_eq(commands[i].name, argv[0])) {
            status = commands[i].run(argc, argv);
            break;
        }
    if (status == 1) {
        print_str("unknown command ");
        print_str(argv[0]);
        put_char('\n');
    } else if (status != 0) {
        print_str("error ");
        print_i16((i16)status);
        print_str(": ");
        print_str(commands[i].help);
        put_char('\n');
    }
}

int main(void)
{
    static const char *const script[] = {
        "echo hello   world",
        "echo \"quoted words\" after",
        "set alpha 12",
        "set beta -30",
        "set alpha 7",
        "get alpha beta gamma",
        "sum alpha beta 100",
        "sum alpha x1",
        "set onlyname",
        "set gamma 1x",
        "frobnicate now",
        "",
        "a b c d e f g",
        "vars",
        "history",
    };
    u16 i;
    for (i = 0; i < sizeof script / sizeof script[0]; i++)
        execute(script[i]);
    return 0;
}
