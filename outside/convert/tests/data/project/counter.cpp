/*
 * Defines the members that main.cpp links against.
 */
#include "counter.hpp"

Counter::Counter() : total(0) {}

void Counter::add(int amount)
{
    total = total + amount;
}

int Counter::value() const
{
    return total;
}
