/* The second unit of call_before_declaration_then_prototype.c: the functions it calls that it does not define. */
int f(int x) { return x + 10; }
int g(int x) { return x + 20; }
int h(int x) { return x + 30; }
