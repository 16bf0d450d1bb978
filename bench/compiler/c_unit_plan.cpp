// The generated C units: a few globals and a chain of functions, each calling the one before
// it, cycling through five shapes of body so that every statement kind and type is met.
#include "c_unit_plan.h"

#include <sstream>

namespace {

// Builds the text of a C unit by appending numbered functions to a fixed head until the wanted
// line count is reached, then adds a main that calls the last one. Each body writer ends in a call
// to the function numbered one lower, so the chain runs from main down to f0 and every function is
// used. The number also varies the constants, and the same line count gives the same text.
const char* const kHead =
    "/* generated for the compiler benchmark */\n"
    "int g_count;\n"
    "long g_total;\n"
    "float g_scale = 1.5f;\n"
    "double g_sum;\n"
    "unsigned char g_bytes[64];\n"
    "int g_table[32] = {1, 2, 3, 4, 5, 6, 7, 8};\n"
    "\n"
    "static long f0(int a, long b)\n"
    "{\n"
    "    return a + b;\n"
    "}\n";

void integer_loop(std::ostringstream& out, int n)
{
    // The multiplier runs from 3 to 99; for n = 5, the first function of this shape, it is 8.
    out << "    int i;\n"
           "    long acc = b;\n"
           "    for (i = 0; i < (a & 15); i++) {\n"
           "        acc += (long)i * " << (n % 97 + 3) << ";\n"
           "        if (acc > 100000L)\n"
           "            acc -= b >> 2;\n"
           "        g_bytes[i & 63] = (unsigned char)(acc ^ i);\n"
           "    }\n"
           "    g_count += (int)(acc % 1000);\n"
           "    return f" << n - 1 << "(a - 1, acc);\n";
}

void switch_body(std::ostringstream& out, int n)
{
    // Cases 4, 6 and 7 are left out so that they reach the default, and case 2 falls into case 3.
    out << "    int r = 0;\n"
           "    switch (a & 7) {\n"
           "    case 0: r = a * 3; break;\n"
           "    case 1: r = a - " << n % 50 << "; break;\n"
           "    case 2:\n"
           "    case 3: r = g_table[a & 31]; break;\n"
           "    case 5: r = (int)(b / 7); break;\n"
           "    default: r = -a;\n"
           "    }\n"
           "    while (r > 100)\n"
           "        r /= 2;\n"
           "    return f" << n - 1 << "(r, b + r);\n";
}

void float_body(std::ostringstream& out, int n)
{
    // The divisor is 2 to 14 and so never zero; n = 2 writes 4.0, the suffix making it a double
    // constant.
    out << "    float x = g_scale * (float)a;\n"
           "    double y = (double)b / " << n % 13 + 2 << ".0;\n"
           "    if (x > 10.0f)\n"
           "        x = x - 10.0f;\n"
           "    g_sum += y * (double)x;\n"
           "    g_scale = x / 3.0f + 0.5f;\n"
           "    return f" << n - 1 << "(a + (int)x, (long)y);\n";
}

void pointer_body(std::ostringstream& out, int n)
{
    // The continue goes to the loop condition with p already advanced, so the loop still ends
    // after 32 bytes.
    out << "    unsigned char *p = g_bytes;\n"
           "    unsigned char *end = g_bytes + 32;\n"
           "    unsigned sum = 0;\n"
           "    do {\n"
           "        sum += *p++;\n"
           "        if (sum & 0x100)\n"
           "            continue;\n"
           "        sum ^= " << n % 255 << ";\n"
           "    } while (p < end);\n"
           "    g_total += sum;\n"
           "    return f" << n - 1 << "(a ^ (int)sum, b - sum);\n";
}

void long_body(std::ostringstream& out, int n)
{
    out << "    long q = b * " << n % 31 + 2 << "L;\n"
           "    unsigned long u = (unsigned long)q;\n"
           "    int k = 0;\n"
           "    while (u > 1000UL && k < 8) {\n"
           "        u = u / 3 + u % 5;\n"
           "        k++;\n"
           "    }\n"
           "    g_total = g_total - (long)u + (q << 2);\n"
           "    return f" << n - 1 << "(a + k, (long)u);\n";
}

using BodyWriter = void (*)(std::ostringstream&, int);
constexpr BodyWriter kBodies[] = {integer_loop, switch_body, float_body, pointer_body, long_body};
// Must match the number of entries in kBodies: a smaller count leaves shapes out, a larger one
// reads past the array.
constexpr int kBodyCount = 5;

}  // namespace

std::string c_unit(int lines)
{
    std::ostringstream out;
    out << kHead;
    // The head is 12 lines long, f0 included; change this along with kHead.
    int written = 12;
    // Starts at 1 because f0 is in the head, so the first shape used is switch_body.
    int n = 1;
    for (; written < lines; ++n) {
        std::ostringstream body;
        kBodies[n % kBodyCount](body, n);
        std::string text = body.str();
        int body_lines = 0;
        for (char c : text)
            body_lines += c == '\n';
        out << "\nstatic long f" << n << "(int a, long b)\n{\n" << text << "}\n";
        // The 4 are the blank line, the signature and the two braces. The last function may
        // overshoot the limit, and main's five lines are not counted.
        written += body_lines + 4;
    }
    // The loop has already stepped n past the last function, hence n - 1; with 12 lines or fewer
    // this calls f0.
    out << "\nint main(void)\n{\n    return (int)f" << n - 1 << "(3, 4L);\n}\n";
    return out.str();
}
