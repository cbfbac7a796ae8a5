// Easing curves of the tween engine: each maps the elapsed fraction of a tween
// (0..1) to the fraction of the way its values have gone.
#pragma once

namespace rt {

// The curves themselves, t in [0, 1].
namespace ease_curves {
double linear(double t, double, double);
double quadIn(double t, double, double);
double quadOut(double t, double, double);
double quadInOut(double t, double, double);
double cubicIn(double t, double, double);
double cubicOut(double t, double, double);
double cubicInOut(double t, double, double);
double quartIn(double t, double, double);
double quartOut(double t, double, double);
double quartInOut(double t, double, double);
double circIn(double t, double, double);
double circOut(double t, double, double);
double circInOut(double t, double, double);
double elasticIn(double t, double amplitude, double period);
double elasticOut(double t, double amplitude, double period);
double elasticInOut(double t, double amplitude, double period);
double bounceIn(double t, double, double);
double bounceOut(double t, double, double);
double bounceInOut(double t, double, double);
}  // namespace ease_curves

// A small value type (a curve and its two parameters), cheap to copy into
// every tween. A default-constructed Ease is the engine's default curve, the
// quadratic ease-out. Every curve gives exactly 0 at 0 and 1 at 1; only the
// elastic ones leave [0, 1] in between.
class Ease {
public:
    using Curve = double (*)(double t, double amplitude, double period);

    constexpr Ease() = default;
    constexpr Ease(Curve curve, double amplitude, double period)
        : curve_(curve), amplitude_(amplitude), period_(period) {}

    double operator()(double t) const { return curve_(t, amplitude_, period_); }

    // The same curve with other parameters. Only the elastic curves read them:
    // the amplitude (values below 1 count as 1) and the period as a fraction
    // of the tween's duration.
    constexpr Ease config(double amplitude, double period) const { return Ease(curve_, amplitude, period); }

    double amplitude() const { return amplitude_; }
    double period() const { return period_; }

    static const Ease linear;
    static const Ease quadIn, quadOut, quadInOut;
    static const Ease cubicIn, cubicOut, cubicInOut;
    static const Ease quartIn, quartOut, quartInOut;
    static const Ease circIn, circOut, circInOut;
    // Amplitude 1; period 0.3 (in, out) and 0.45 (in-out) of the duration.
    static const Ease elasticIn, elasticOut, elasticInOut;
    static const Ease bounceIn, bounceOut, bounceInOut;

private:
    Curve curve_ = &ease_curves::quadOut;
    double amplitude_ = 0;
    double period_ = 0;
};

inline constexpr Ease Ease::linear{&ease_curves::linear, 0, 0};
inline constexpr Ease Ease::quadIn{&ease_curves::quadIn, 0, 0};
inline constexpr Ease Ease::quadOut{&ease_curves::quadOut, 0, 0};
inline constexpr Ease Ease::quadInOut{&ease_curves::quadInOut, 0, 0};
inline constexpr Ease Ease::cubicIn{&ease_curves::cubicIn, 0, 0};
inline constexpr Ease Ease::cubicOut{&ease_curves::cubicOut, 0, 0};
inline constexpr Ease Ease::cubicInOut{&ease_curves::cubicInOut, 0, 0};
inline constexpr Ease Ease::quartIn{&ease_curves::quartIn, 0, 0};
inline constexpr Ease Ease::quartOut{&ease_curves::quartOut, 0, 0};
inline constexpr Ease Ease::quartInOut{&ease_curves::quartInOut, 0, 0};
inline constexpr Ease Ease::circIn{&ease_curves::circIn, 0, 0};
inline constexpr Ease Ease::circOut{&ease_curves::circOut, 0, 0};
inline constexpr Ease Ease::circInOut{&ease_curves::circInOut, 0, 0};
inline constexpr Ease Ease::elasticIn{&ease_curves::elasticIn, 1, 0.3};
inline constexpr Ease Ease::elasticOut{&ease_curves::elasticOut, 1, 0.3};
inline constexpr Ease Ease::elasticInOut{&ease_curves::elasticInOut, 1, 0.45};
inline constexpr Ease Ease::bounceIn{&ease_curves::bounceIn, 0, 0};
inline constexpr Ease Ease::bounceOut{&ease_curves::bounceOut, 0, 0};
inline constexpr Ease Ease::bounceInOut{&ease_curves::bounceInOut, 0, 0};

}  // namespace rt
