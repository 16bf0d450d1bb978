// Mixes both forms of extern "C" with two overloads of an ordinary function.
extern "C" int putc_out(int c);
extern "C" {
int shared_count;
void reset(void);
}

extern "C" int putc_out(int c) { return c; }

int count(int c) { return putc_out(c); }
int count(char c) { return putc_out(c) + shared_count; }

int main()
{
    reset();
    return count(1) + count('a');
}
