// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a colour looks to an eye with a colour vision deficiency, and how far apart two colours
// look: Machado, Oliveira and Fernandes (2009) at severity 1 on linear RGB, CIE L*a*b* (D65)
// and ΔE (CIE76), and the relative luminance and contrast ratio of WCAG 2.1.

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace ColourVision {

enum class TView { Normal, Protanopia, Deuteranopia, Tritanopia, Grey };
inline constexpr TView Views[] = {TView::Normal, TView::Protanopia, TView::Deuteranopia,
                                  TView::Tritanopia, TView::Grey};
inline const char* NameOf(TView view) {
    switch (view) {
    case TView::Normal:
        return "normal";
    case TView::Protanopia:
        return "protanopia";
    case TView::Deuteranopia:
        return "deuteranopia";
    case TView::Tritanopia:
        return "tritanopia";
    case TView::Grey:
        break;
    }
    return "grey";
}

struct TLinear {
    double R = 0, G = 0, B = 0;
};
struct TLab {
    double L = 0, A = 0, B = 0;
};

inline double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline TLinear Linear(QColor c) {
    return {Linear(c.red()), Linear(c.green()), Linear(c.blue())};
}

inline double Luminance(const TLinear& c) {
    return 0.2126 * c.R + 0.7152 * c.G + 0.0722 * c.B;
}
inline double Luminance(QColor c) {
    return Luminance(Linear(c));
}
// The lighter to the darker, 1 to 21.
inline double ContrastRatio(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour as the view sees it; in grey only its luminance is left.
inline TLinear Seen(const TLinear& c, TView view) {
    using TMatrix = std::array<std::array<double, 3>, 3>;
    static const TMatrix protan{{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
    static const TMatrix deutan{{{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.011820, 0.042940, 0.968881}}};
    static const TMatrix tritan{{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};
    const TMatrix* m = nullptr;
    switch (view) {
    case TView::Normal:
        return c;
    case TView::Grey: {
        const double y = Luminance(c);
        return {y, y, y};
    }
    case TView::Protanopia:
        m = &protan;
        break;
    case TView::Deuteranopia:
        m = &deutan;
        break;
    case TView::Tritanopia:
        m = &tritan;
        break;
    }
    auto row = [&](std::size_t i) {
        const auto& r = (*m)[i];
        return std::clamp(r[0] * c.R + r[1] * c.G + r[2] * c.B, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

inline TLab Lab(const TLinear& c) {
    const double x = (0.4124564 * c.R + 0.3575761 * c.G + 0.1804375 * c.B) / 0.95047;
    const double y = 0.2126729 * c.R + 0.7151522 * c.G + 0.0721750 * c.B;
    const double z = (0.0193339 * c.R + 0.1191920 * c.G + 0.9503041 * c.B) / 1.08883;
    auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double DeltaE(const TLab& a, const TLab& b) {
    return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B);
}

} // namespace ColourVision
