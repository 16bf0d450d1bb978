// Overloads differ by type and count; one call passes a char as int.
int size_of(int value) { return 2; }
int size_of(long value) { return 4; }
int size_of(const char *text) { return 0; }
int size_of(int a, int b) { return size_of(a) + size_of(b); }

int sizes(int i, long l, char c)
{
    return size_of(i) + size_of(l) + size_of("x") + size_of(c, 2);
}
