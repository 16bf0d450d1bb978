/*
 * Adds 2 and 5 and passes 7 to print_digit.
 */
#include "counter.hpp"

extern "C" void print_digit(int digit);

int main()
{
    Counter counter;
    counter.add(2);
    counter.add(5);
    print_digit(counter.value());
    return 0;
}
