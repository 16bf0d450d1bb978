/* models: all */
/* A PID controller in 16.16 fixed point: long multiplies split into 16-bit halves, integral
   windup clamping, output saturation to a 16-bit range, rounding shifts of negative values by
   division, and a first-order plant simulated in the same arithmetic. */
#include "xa_test.h"

/* Runs a PID controller against a simulated plant, with values held as 32-bit integers scaled by
   65536. Each pass hands the plant's position to pid_step, which forms its three terms with
   fix_mul, limits their sum and returns a whole-number output that moves the plant. The integral
   and the last error carry over between steps in struct pid, so they must be set before the first
   one. */
typedef i32 fix16;
#define FIX_ONE 0x00010000L
/* The fraction is added upwards even for a negative integer part: FIX(-2, 0x8000) is -1.5. */
#define FIX(i, frac) ((fix16)(i) * FIX_ONE + (fix16)(frac))
/* Rounds halves away from zero by shifting only non-negative values, so -1.5 becomes -2. The
   argument is evaluated twice. */
#define FIX_INT(f) ((i16)((f) >= 0 ? ((f) + 0x8000L) >> 16 : -((-(f) + 0x8000L) >> 16)))

/* The product of two 16.16 values, with saturation, built from 16-bit halves. */
static fix16 fix_mul(fix16 a, fix16 b)
{
    i16 neg = 0;
    u32 ua, ub, hi, lo, mid, result;
    /* Negating in unsigned arithmetic keeps even the most negative value defined. */
    if (a < 0) { ua = (u32)0 - (u32)a; neg = !neg; } else ua = (u32)a;
    if (b < 0) { ub = (u32)0 - (u32)b; neg = !neg; } else ub = (u32)b;
    hi = (ua >> 16) * (ub >> 16);
    mid = (ua >> 16) * (ub & 0xFFFF) + (ua & 0xFFFF) * (ub >> 16);
    lo = (ua & 0xFFFF) * (ub & 0xFFFF);
    if (hi > 0x7FFF)
        return neg ? -0x7FFFFFFFL : 0x7FFFFFFFL;
    /* Bit 15 of lo rounds the dropped half: 1 times 0x8000 gives 1, not 0. */
    result = (hi << 16) + mid + (lo >> 16) + ((lo >> 15) & 1);
    if (result > 0x7FFFFFFFUL)
        result = 0x7FFFFFFFUL;
    return neg ? -(fix16)result : (fix16)result;
}

struct pid {
    fix16 kp, ki, kd;
    fix16 integral;
    fix16 integral_limit;
    fix16 last_error;
    i16 out_min, out_max;
    u16 saturations;
};

static fix16 clamp(fix16 v, fix16 lo, fix16 hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

static i16 pid_step(struct pid *c, fix16 setpoint, fix16 measured)
{
    fix16 error = setpoint - measured;
    fix16 out;
    i16 result;
    c->integral = clamp(c->integral + fix_mul(c->ki, error), -c->integral_limit, c->integral_limit);
    /* The derivative needs the previous error, so last_error is replaced only afterwards. The
       first step sums 125 + 6.25 + 12.5 = 143.75, which is clamped to 100. */
    out = fix_mul(c->kp, error) + c->integral + fix_mul(c->kd, error - c->last_error);
    c->last_error = error;
    result = FIX_INT(clamp(out, (fix16)c->out_min << 16, (fix16)c->out_max << 16));
    /* An output that merely rounds to a limit counts too, such as 99.5 becoming 100. */
    if (result == c->out_min || result == c->out_max)
        c->saturations++;
    return result;
}

int main(void)
{
    struct pid c;
    fix16 plant = 0;
    i16 i, u = 0;
    show_i32("mul1", fix_mul(FIX(3, 0x8000), FIX(-2, 0)));
    show_i32("mul2", fix_mul(FIX(-1, 0x4000), FIX(-1, 0x4000)));
    show_i32("mul3", fix_mul(FIX(300, 0), FIX(300, 0)));
    show_i32("mul4", fix_mul(0x00000001L, 0x00008000L));
    show("int1", FIX_INT(FIX(-2, 0x8000)));
    show("int2", FIX_INT(-FIX(2, 0x7FFF)));
    c.kp = FIX(2, 0x8000);
    c.ki = FIX(0, 0x2000);
    c.kd = FIX(0, 0x4000);
    c.integral = 0;
    c.integral_limit = FIX(40, 0);
    c.last_error = 0;
    c.out_min = -100;
    c.out_max = 100;
    c.saturations = 0;
    for (i = 0; i < 30; i++) {
        u = pid_step(&c, FIX(50, 0), plant);
        /* plant: x += (u - x) / 8 */
        plant += (((fix16)u << 16) - plant) / 8;
        if (i % 6 == 5) {
            print_str("step ");
            print_i16(i);
            print_str(" u=");
            print_i16(u);
            print_str(" x=");
            print_i32(plant);
            print_str(" I=");
            print_i32(c.integral);
            put_char('\n');
        }
    }
    show_u("saturations", c.saturations);
    show("final_x", FIX_INT(plant));
    return 0;
}
