/*
 * Computes the easing curves as stateless functions that share one three-parameter signature, so
 * an Ease can hold a pointer to whichever it needs. The power and circular curves are closed
 * formulas of t. The elastic ones take their constants from elasticShape, and the bounce ones are
 * all built from the single function bounce.
 */
#include "runtime/Ease.h"

#include <cmath>
#include <numbers>

namespace rt::ease_curves {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Elastic {
    double a;
    double p;
    double shift;
};

Elastic elasticShape(double amplitude, double period, double defaultPeriod) {
    // Below 1 the phase shift asin(1 / a) is undefined; the curve then keeps a = 1.
    Elastic e{amplitude >= 1 ? amplitude : 1, period > 0 ? period : defaultPeriod, 0};
    // The shift makes the sine equal -1 / a at u = 0, so the wave starts at -1 whatever the
    // amplitude. With a = 1 and p = 0.3 it is a quarter period, 0.075.
    e.shift = e.p / kTwoPi * std::asin(1 / e.a);
    return e;
}

// The decaying wave a * 2^(-10 u) * sin((u - shift) * 2pi / p) for u >= 0.
double wave(const Elastic& e, double u) {
    return e.a * std::pow(2, -10 * u) * std::sin((u - e.shift) * kTwoPi / e.p);
}

// Four parabolas of equal steepness. Since k = 2.75 * 2.75, the first reaches 1 at t = 1 / 2.75;
// each later one is centred on its own low point and is back at 1 where the next begins, e.g. k *
// (0.5 / 2.75)^2 + 0.75 = 1.
double bounce(double t) {
    constexpr double k = 7.5625;
    if (t >= 1) return 1;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

}  // namespace

double linear(double t, double, double) {
    return t;
}

double quadIn(double t, double, double) {
    return t * t;
}
double quadOut(double t, double, double) {
    return t * (2 - t);
}
double quadInOut(double t, double, double) {
    if (t < 0.5) return 2 * t * t;
    // The second half is the first turned about (0.5, 0.5): t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    const double u = 1 - t;
    return 1 - 2 * u * u;
}

double cubicIn(double t, double, double) {
    return t * t * t;
}
double cubicOut(double t, double, double) {
    const double u = t - 1;
    return u * u * u + 1;
}
double cubicInOut(double t, double, double) {
    if (t < 0.5) return 4 * t * t * t;
    const double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}

double quartIn(double t, double, double) {
    return t * t * t * t;
}
double quartOut(double t, double, double) {
    const double u = 1 - t;
    return 1 - u * u * u * u;
}
double quartInOut(double t, double, double) {
    if (t < 0.5) return 8 * t * t * t * t;
    const double u = 1 - t;
    return 1 - 8 * u * u * u * u;
}

double circIn(double t, double, double) {
    // A t above 1 makes the root's argument negative and the result NaN, so t must stay in range.
    return 1 - std::sqrt(1 - t * t);
}
double circOut(double t, double, double) {
    const double u = t - 1;
    return std::sqrt(1 - u * u);
}
double circInOut(double t, double, double) {
    if (t < 0.5) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
    const double u = 2 * t - 2;
    return (1 + std::sqrt(1 - u * u)) / 2;
}

// The elastic curves are pinned to 0 and 1 at their ends, where the wave
// itself is a little off (2^-10 of the amplitude).
double elasticIn(double t, double amplitude, double period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const Elastic e = elasticShape(amplitude, period, 0.3);
    return -(e.a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - e.shift) * kTwoPi / e.p));
}
double elasticOut(double t, double amplitude, double period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return wave(elasticShape(amplitude, period, 0.3), t) + 1;
}
double elasticInOut(double t, double amplitude, double period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const Elastic e = elasticShape(amplitude, period, 0.45);
    const double u = 2 * t - 1;
    // Both halves meet at 0.5 when u = 0, because the sine is -1 / a there.
    if (u < 0) return -0.5 * e.a * std::pow(2, 10 * u) * std::sin((u - e.shift) * kTwoPi / e.p);
    return 0.5 * wave(e, u) + 1;
}

double bounceIn(double t, double, double) {
    return 1 - bounce(1 - t);
}
double bounceOut(double t, double, double) {
    return bounce(t);
}
double bounceInOut(double t, double, double) {
    // Each half runs a full bounce at double speed and half height; t = 0.25 gives 0.5 * (1 -
    // 0.765625), about 0.117.
    if (t < 0.5) return 0.5 * (1 - bounce(1 - 2 * t));
    return 0.5 * bounce(2 * t - 1) + 0.5;
}

}  // namespace rt::ease_curves
