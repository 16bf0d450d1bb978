/* The reference platform of the random test programs: an ATmega1284P run by simavr. Linked
   with every reference program; it gives csmith.h its console (the first UART, which simavr
   prints on its error output line by line) and its stop.

   Timer 1 counts every processor cycle from before main on; each overflow (65536 cycles) is
   counted, so that a program that does not end stops after REFERENCE_CYCLE_LIMIT cycles with
   the line "cycle limit", and one that ends reports the cycles it used with "cycles = N".
   simavr itself quits when the processor sleeps with interrupts off, which is how every way
   stops, a return from main without the checksum included. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <stdint.h>

#ifndef REFERENCE_CYCLE_LIMIT
#define REFERENCE_CYCLE_LIMIT 100000000UL
#endif

static volatile uint32_t timer_overflows;

void reference_put_char(char c)
{
    while (!(UCSR0A & (1 << UDRE0)))
        ;
    UDR0 = (uint8_t)c;
}

static void put_text(const char *text)
{
    while (*text)
        reference_put_char(*text++);
}

static void halt(void) __attribute__((noreturn));
static void halt(void)
{
    cli();
    for (;;)
        __asm__ volatile("sleep");
}

/* A program built with -ftrapv comes here on a signed overflow: it says so and stops. */
void abort(void) __attribute__((noreturn));
void abort(void)
{
    put_text("overflow trap\n");
    halt();
}

/* main returned without stopping through reference_stop. */
__attribute__((destructor)) static void stop_after_main(void)
{
    put_text("main returned\n");
    halt();
}

ISR(TIMER1_OVF_vect)
{
    timer_overflows++;
    if (timer_overflows >= REFERENCE_CYCLE_LIMIT / 65536UL) {
        put_text("cycle limit\n");
        halt();
    }
}

/* Runs before main, so a program stays bounded even when it never calls the start routine
   (a reduced program may have lost it). */
__attribute__((constructor)) static void start(void)
{
    UCSR0B = 1 << TXEN0;
    TCCR1A = 0;
    TCCR1B = 1 << CS10; /* the processor's clock, no prescaler */
    TIMSK1 = 1 << TOIE1;
    sei();
}

void reference_stop(void)
{
    char digits[11];
    int count = 0;
    uint32_t cycles;
    cli();
    cycles = timer_overflows * 65536UL + TCNT1;
    do {
        digits[count++] = (char)('0' + cycles % 10);
        cycles /= 10;
    } while (cycles != 0);
    put_text("cycles = ");
    while (count > 0)
        reference_put_char(digits[--count]);
    reference_put_char('\n');
    halt();
}
