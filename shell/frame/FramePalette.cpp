#include "shell/frame/FramePalette.h"

#include "data/Profile.h"

namespace tg {

const FramePalette& FramePalette::Day() {
    static const FramePalette day{
        .backdrop = Color::Rgba(24, 22, 34, 150),
        .paper = Color::Rgba(244, 239, 230),
        .card = Color::Rgba(255, 253, 249),
        .shadow = Color::Rgba(60, 45, 30, 40),
        .ink = Color::Rgba(43, 45, 66),
        .mutedInk = Color::Rgba(112, 108, 124),
        .accent = Color::Rgba(196, 62, 46),
        .onAccent = Color::Rgba(255, 255, 255),
        .quiet = Color::Rgba(232, 225, 213),
    };
    return day;
}

const FramePalette& FramePalette::Night() {
    static const FramePalette night{
        .backdrop = Color::Rgba(0, 0, 0, 178),
        .paper = Color::Rgba(27, 26, 38),
        .card = Color::Rgba(44, 42, 60),
        .shadow = Color::Rgba(0, 0, 0, 90),
        .ink = Color::Rgba(236, 233, 245),
        .mutedInk = Color::Rgba(168, 163, 188),
        .accent = Color::Rgba(204, 70, 56), // white on it 4.7:1, as by day; 3.7:1 on the paper
        .onAccent = Color::Rgba(255, 255, 255),
        .quiet = Color::Rgba(64, 61, 84),
    };
    return night;
}

const FramePalette& FramePalette::Get() { return Profile::instance().isNightMode ? Night() : Day(); }

} // namespace tg
