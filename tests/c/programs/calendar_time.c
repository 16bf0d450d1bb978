/* Calendar and time arithmetic of RTC drivers on 32-bit longs: days from civil dates and back, leap years, day of the week, Unix timestamps to broken-down time and back, ISO week numbers, BCD conversion and a duration formatter. models: all */
/* Divisions and remainders of negative longs are floored by hand where the algorithm needs it;
   structures of broken-down time are filled through pointers and compared field by field. */
#include "xa_test.h"

typedef unsigned char u8;

struct tm_lite {
    i16 year;
    u8 month; /* 1..12 */
    u8 day;   /* 1..31 */
    u8 hour, minute, second;
    u8 weekday; /* 0 = Sunday */
    i16 yday;   /* 0..365 */
};

static const char *const weekday_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
static const u8 days_in_month[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

static int is_leap(i16 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

static i32 floor_div(i32 a, i32 b)
{
    /* Relies on / truncating toward zero: -1 / 86400 is 0 with a nonzero remainder, and the
       opposite signs lower it to -1. */
    i32 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        q--;
    return q;
}

/* Days since 1970-01-01 of a civil date (proleptic Gregorian). */
static i32 days_from_civil(i16 y, u8 m, u8 d)
{
    /* Years are counted from March, so January and February belong to the year before and a leap
       day falls at the very end. */
    i32 yy = (i32)y - (m <= 2);
    i32 era = floor_div(yy, 400);
    i32 yoe = yy - era * 400;
    i32 mp = (m + 9) % 12;
    /* Months run from March = 0; (153 * mp + 2) / 5 is the number of days before the month: 0, 31,
       61 and so on. */
    i32 doy = (153 * mp + 2) / 5 + d - 1;
    i32 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    /* 400 years have 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For
       2000-03-01 that is 5 * 146097 - 719468 = 11017. */
    return era * 146097L + doe - 719468L;
}

static void civil_from_days(i32 z, i16 *y, u8 *m, u8 *d)
{
    i32 era, doe, yoe, doy, mp, yy;
    z += 719468L;
    era = floor_div(z, 146097L);
    doe = z - era * 146097L;
    /* Takes the leap days out before dividing by 365. The last term matters only on day 146096,
       the era's final leap day, which would otherwise give year 400 instead of 399. */
    yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    yy = yoe + era * 400;
    doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    mp = (5 * doy + 2) / 153;
    *d = (u8)(doy - (153 * mp + 2) / 5 + 1);
    *m = (u8)(mp < 10 ? mp + 3 : mp - 9);
    *y = (i16)(yy + (*m <= 2));
}

static void from_unix(i32 t, struct tm_lite *tm)
{
    /* Flooring keeps secs within 0 to 86399 before 1970 too: t = -1 gives day -1 and second 86399,
       which is 23:59:59. */
    i32 days = floor_div(t, 86400L);
    i32 secs = t - days * 86400L;
    i16 m;
    civil_from_days(days, &tm->year, &tm->month, &tm->day);
    tm->hour = (u8)(secs / 3600);
    tm->minute = (u8)(secs / 60 % 60);
    tm->second = (u8)(secs % 60);
    /* days % 7 may be as low as -6; adding 11 makes it positive and maps day 0 to 4. */
    tm->weekday = (u8)((days % 7 + 11) % 7); /* 1970-01-01 was a Thursday */
    tm->yday = (i16)(tm->day - 1);
    for (m = 1; m < tm->month; m++)
        tm->yday += days_in_month[m - 1] + (m == 2 && is_leap(tm->year));
}

static i32 to_unix(const struct tm_lite *tm)
{
    /* The long constants keep the products out of a 16-bit int, as 23 * 3600 is already 82800.
       weekday and yday are not read. */
    return days_from_civil(tm->year, tm->month, tm->day) * 86400L + tm->hour * 3600L +
           tm->minute * 60L + tm->second;
}

static i16 iso_week(const struct tm_lite *tm)
{
    i16 wday = tm->weekday == 0 ? 7 : tm->weekday; /* Monday = 1 */
    i16 ordinal = (i16)(tm->yday + 1);
    /* 2005-01-01 is a Saturday: (1 - 6 + 10) / 7 is 0, so the day belongs to the last week of
       2004, and (1 + 366 - 6 + 10) / 7 makes it 53. */
    i16 week = (i16)((ordinal - wday + 10) / 7);
    if (week < 1) {
        i16 prev = (i16)(tm->year - 1);
        i16 prev_days = (i16)(365 + is_leap(prev));
        week = (i16)((ordinal + prev_days - wday + 10) / 7);
    } else if (week == 53) {
        i16 days = (i16)(365 + is_leap(tm->year));
        /* True when the Thursday of this week falls in the next year, which makes it week 1 there.
           Wednesday 2008-12-31 gives 366 - 3 + 3 >= 366. */
        if (ordinal - wday + 3 >= days)
            week = 1;
    }
    return week;
}

/* One decimal digit per nibble, so only 0 to 99 can be represented: 59 becomes 0x59. */
static u8 to_bcd(u8 v) { return (u8)(((v / 10) << 4) | (v % 10)); }
static u8 from_bcd(u8 b) { return (u8)((b >> 4) * 10 + (b & 0x0F)); }

static void put2(u16 v)
{
    put_char((char)('0' + v / 10 % 10));
    put_char((char)('0' + v % 10));
}

static void print_tm(const struct tm_lite *tm)
{
    print_i16(tm->year);
    put_char('-');
    put2(tm->month);
    put_char('-');
    put2(tm->day);
    put_char(' ');
    put2(tm->hour);
    put_char(':');
    put2(tm->minute);
    put_char(':');
    put2(tm->second);
    put_char(' ');
    print_str(weekday_names[tm->weekday]);
    print_str(" yday ");
    print_i16(tm->yday);
    print_str(" week ");
    print_i16(iso_week(tm));
}

/* Expects a non-negative value. Days are left out when zero, while hours are shown regardless:
   93784 prints 1d2h03m04s and 59 prints 0h00m59s. */
static void print_duration(i32 seconds)
{
    i32 d = seconds / 86400L;
    seconds %= 86400L;
    if (d) {
        print_u16((u16)d);
        put_char('d');
    }
    print_u16((u16)(seconds / 3600));
    put_char('h');
    put2((u16)(seconds / 60 % 60));
    put_char('m');
    put2((u16)(seconds % 60));
    put_char('s');
}

int main(void)
{
    /* Covers both ends of a leap February, the largest 32-bit stamp, times before 1970 and the two
       year ends where the ISO week belongs to the neighbouring year. */
    static const i32 stamps[] = {0L, 951782400L, 1234567890L, 2147483647L, -1L, -86400L * 365,
                                 1709210096L, 1104537600L, 1230681600L};
    struct tm_lite tm;
    u16 i;
    i16 y;
    u8 m, d;

    show_i32("days 2000-03-01", days_from_civil(2000, 3, 1));
    show_i32("days 1969-12-31", days_from_civil(1969, 12, 31));
    show_i32("days 1600-02-29", days_from_civil(1600, 2, 29));
    show_i32("days 2038-01-19", days_from_civil(2038, 1, 19));
    civil_from_days(-141427L, &y, &m, &d);
    print_i16(y);
    put_char('-');
    put2(m);
    put_char('-');
    put2(d);
    put_char('\n');
    for (i = 0; i < sizeof stamps / sizeof stamps[0]; i++) {
        from_unix(stamps[i], &tm);
        print_tm(&tm);
        if (to_unix(&tm) == stamps[i])
            print_str(" ok\n");
        else
            print_str(" round trip FAILED\n");
    }
    show("leap 1900", is_leap(1900));
    show("leap 2000", is_leap(2000));
    show("leap 2024", is_leap(2024));
    show_hex("bcd 59", to_bcd(59));
    show("from bcd 0x47", from_bcd(0x47));
    print_str("duration ");
    print_duration(93784L);
    put_char('\n');
    print_str("duration ");
    print_duration(59L);
    put_char('\n');
    return 0;
}
