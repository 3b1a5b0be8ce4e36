#include "platform/core/Format.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Rounding.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <memory>
#include <charconv>
#include <cmath>
#include <vector>

namespace tg {

std::string Format::Substitute(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(pattern.data() + i + 1, pattern.data() + pattern.size(), index);
            if (error == std::errc{} && end != pattern.data() + pattern.size() && *end == '}' &&
                index < args.size()) {
                out += args[index];
                i = static_cast<std::size_t>(end - pattern.data()) + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string Format::Integer(std::int64_t value) {
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string Format::Unsigned(std::uint64_t value) {
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

namespace {
template <typename F>
std::string ShortestText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[40];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}
} // namespace

std::string Format::Shortest(float value) { return ShortestText(value); }
std::string Format::Shortest(double value) { return ShortestText(value); }

namespace {

struct Token {
    enum Kind { Zero, Hash, Point, Comma, Literal } kind;
    std::string_view text; // for literals
};

// Quotes and backslashes make literals; only the first '.' is the decimal point.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    bool seenPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0') {
            tokens.push_back({Token::Zero, {}});
        } else if (c == '#') {
            tokens.push_back({Token::Hash, {}});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            tokens.push_back({Token::Point, {}});
        } else if (c == ',') {
            tokens.push_back({Token::Comma, {}});
        } else if (c == '\'' || c == '"') {
            const std::size_t close = std::min(pattern.find(c, i + 1), pattern.size());
            tokens.push_back({Token::Literal, pattern.substr(i + 1, close - i - 1)});
            i = close;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({Token::Literal, pattern.substr(++i, 1)});
        } else {
            tokens.push_back({Token::Literal, pattern.substr(i, 1)});
        }
    }
    return tokens;
}

bool IsPlaceholder(const Token& t) { return t.kind == Token::Zero || t.kind == Token::Hash; }

// Appends a digit of the integer part, preceded by a group separator where one is due.
void AppendIntegerDigit(std::string& out, const std::string& digits, std::size_t index, bool grouping) {
    if (grouping && index > 0 && (digits.size() - index) % 3 == 0) out += ',';
    out += digits[index];
}

} // namespace

std::string Format::Number(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const std::vector<Token> tokens = Tokenize(pattern);
    std::size_t point = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Point) point = i;

    // The integer part shows every digit, and zeros from the first '0' on; the
    // fraction shows up to its placeholder count, zeros up to its last '0'.
    int integerSlots = 0, minIntegerDigits = 0, fractionSlots = 0, minFractionDigits = 0;
    bool grouping = false, placeholderBefore = false, pendingComma = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (i < point) {
            if (IsPlaceholder(t)) {
                grouping = grouping || pendingComma;
                placeholderBefore = true;
                ++integerSlots;
                if (t.kind == Token::Zero || minIntegerDigits > 0) ++minIntegerDigits;
            } else if (t.kind == Token::Comma && placeholderBefore) {
                pendingComma = true;
            }
        } else if (IsPlaceholder(t)) {
            ++fractionSlots;
            if (t.kind == Token::Zero) minFractionDigits = fractionSlots;
        }
    }

    Decimal d = Decimal::Shortest(value);
    d.RoundHalfAwayFromZero(fractionSlots);
    std::string integer;
    if (!d.IsZero())
        for (int place = d.point - 1; place >= 0; --place) integer += d.DigitAt(place);
    if (static_cast<int>(integer.size()) < minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');
    std::string fraction;
    for (int place = -1; place >= -fractionSlots; --place) fraction += d.DigitAt(place);
    while (static_cast<int>(fraction.size()) > minFractionDigits && fraction.back() == '0') fraction.pop_back();

    std::string out = d.negative && !d.IsZero() ? "-" : "";
    // Slot j of the integer part takes the digit integerSlots - j places from the
    // right; the first slot also takes every digit the pattern has no slot for.
    int slot = 0, fractionIndex = 0;
    const int count = static_cast<int>(integer.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Literal) {
            out += t.text;
        } else if (t.kind == Token::Point) {
            if (integerSlots == 0) out += integer; // ".00" still shows the integer part
            if (!fraction.empty()) out += '.';
        } else if (IsPlaceholder(t) && i < point) {
            const int digit = count - (integerSlots - slot);
            const int first = slot == 0 ? 0 : digit;
            for (int k = std::max(first, 0); k <= digit; ++k)
                AppendIntegerDigit(out, integer, static_cast<std::size_t>(k), grouping);
            ++slot;
        } else if (IsPlaceholder(t)) {
            if (fractionIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(fractionIndex)];
            ++fractionIndex;
        }
    }
    return out;
}

namespace {
void AppendPadded(std::string& out, std::int64_t value, int width) {
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (auto length = end - buffer; length < width; ++length) out += '0';
    out.append(buffer, static_cast<std::size_t>(end - buffer));
}
} // namespace

namespace {
// The names of one culture, kept while it is the one asked for.
struct DateNames {
    std::string culture;
    std::array<std::string, 12> shortMonths, months;
    std::array<std::string, 7> shortDays; // Sunday first
    std::array<std::string, 2> amPm;
};

template <std::size_t N>
void CopyNames(const icu::UnicodeString* names, std::int32_t count, std::size_t from, std::array<std::string, N>& out) {
    for (std::size_t i = 0; i < N && static_cast<std::int32_t>(i + from) < count; ++i) {
        out[i].clear();
        names[i + from].toUTF8String(out[i]);
    }
}

const DateNames& NamesOf(std::string_view culture) {
    static DateNames names{.culture = "\x01"};
    if (names.culture == culture) return names;
    names.culture = std::string(culture);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = culture.empty() ? icu::Locale("en_US_POSIX") : icu::Locale(names.culture.c_str());
    const icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return names;
    using Symbols = icu::DateFormatSymbols;
    std::int32_t count = 0;
    const icu::UnicodeString* list = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    CopyNames(list, count, 0, names.shortMonths);
    list = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
    CopyNames(list, count, 0, names.months);
    list = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    CopyNames(list, count, 1, names.shortDays); // ICU counts the days from 1, Sunday
    list = symbols.getAmPmStrings(count);
    CopyNames(list, count, 0, names.amPm);
    return names;
}
} // namespace

std::string Format::DeviceCulture() { return icu::Locale::getDefault().getName(); }

std::string Format::Date(std::int64_t t, std::string_view pattern, std::string_view culture) {
    const ticks::DateParts date = ticks::ToDate(t);
    const std::int64_t fraction = (t % ticks::PerSecond + ticks::PerSecond) % ticks::PerSecond;
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = std::min(pattern.find(c, i + 1), pattern.size());
            out += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int width = static_cast<int>(run);
        if (c == 'y') {
            AppendPadded(out, run <= 2 ? date.year % 100 : date.year, width);
        } else if (c == 'f' && run <= 7) {
            std::string digits;
            AppendPadded(digits, fraction, 7);
            out += digits.substr(0, run);
        } else if (run <= 2 && (c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's')) {
            const int value = c == 'M' ? date.month : c == 'd' ? date.day : c == 'H' ? date.hour
                            : c == 'm' ? date.minute : date.second;
            AppendPadded(out, value, width);
        } else if (run <= 2 && c == 'h') {
            AppendPadded(out, (date.hour + 11) % 12 + 1, width);
        } else if (c == 'M' && run <= 4) {
            const DateNames& names = NamesOf(culture);
            out += (run == 3 ? names.shortMonths : names.months)[date.month - 1];
        } else if (c == 'd' && run == 3) {
            out += NamesOf(culture).shortDays[date.dayOfWeek];
        } else if (c == 't' && run == 2) {
            out += NamesOf(culture).amPm[date.hour < 12 ? 0 : 1];
        } else {
            out += pattern.substr(i, run);
        }
        i += run;
    }
    return out;
}

bool Format::ParseDate(std::string_view text, std::string_view pattern, std::int64_t& out) {
    int parts[6] = {1, 1, 1, 0, 0, 0}; // year, month, day, hour, minute, second
    constexpr std::string_view fields = "yMdHms";
    std::size_t at = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const std::size_t field = fields.find(c);
        const std::size_t width = c == 'y' ? 4 : 2;
        if (field == std::string_view::npos || run != width) {
            if (text.substr(at, run) != pattern.substr(i, run)) return false;
        } else {
            int value = 0;
            for (std::size_t k = 0; k < width; ++k) {
                const char digit = at + k < text.size() ? text[at + k] : ' ';
                if (digit < '0' || digit > '9') return false;
                value = value * 10 + (digit - '0');
            }
            parts[field] = value;
        }
        at += run;
        i += run;
    }
    if (at != text.size()) return false;
    const auto [year, month, day, hour, minute, second] = parts;
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
    const std::int64_t t = ticks::FromDate(year, month, day, hour, minute, second);
    if (ticks::ToDate(t).day != day) return false; // the 31st of a shorter month
    out = t;
    return true;
}

namespace {
// Strips a leading '+' that is followed by a digit or point, the only sign
// from_chars does not take itself.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}
} // namespace

std::string_view Format::Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool Format::ParseDouble(std::string_view text, double& out) {
    text = WithoutPlus(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool Format::ParseInt64(std::string_view text, std::int64_t& out) {
    text = WithoutPlus(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

int Format::Percent(double share) {
    if (std::isnan(share)) return 0;
    return static_cast<int>(std::ceil(Rounding::RoundHalfAwayFromZero(share * 100, 4)));
}

} // namespace tg

namespace tg {

std::string Format::CultureDateTime(std::int64_t localTicks, std::string_view locale) {
    const icu::Locale culture =
        locale.empty() ? icu::Locale::getDefault() : icu::Locale::createFromName(std::string(locale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(culture, status));
    const std::unique_ptr<icu::DateFormat> time(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, culture));
    auto* timeFormat = dynamic_cast<icu::SimpleDateFormat*>(time.get());
    if (U_FAILURE(status) || !timeFormat) return Date(localTicks, "yyyy-MM-dd HH:mm:ss");
    // The four-digit year of the culture's numeric date.
    const icu::UnicodeString datePattern = generator->getBestPattern("yyyyMd", status);
    icu::UnicodeString timePattern;
    timeFormat->toPattern(timePattern);
    icu::SimpleDateFormat format(datePattern + " " + timePattern, culture, status);
    if (U_FAILURE(status)) return Date(localTicks, "yyyy-MM-dd HH:mm:ss");
    // The ticks already count local time.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    icu::UnicodeString text;
    format.format(static_cast<UDate>(localTicks - ticks::UnixEpoch) / ticks::PerMillisecond, text);
    std::string out;
    text.toUTF8String(out);
    // Newer cultural data puts a narrow no-break space before "PM"; the
    // classic form, which readers of these texts expect, has a plain space.
    for (std::size_t at; (at = out.find("\u202F")) != std::string::npos;) out.replace(at, 3, " ");
    return out;
}

std::string Format::Duration(std::int64_t seconds) {
    const bool negative = seconds < 0;
    const std::uint64_t total = negative ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    const std::uint64_t days = total / 86400, rest = total % 86400;
    const auto two = [](std::uint64_t v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    std::string out = negative ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    return out + two(rest / 3600) + ":" + two(rest % 3600 / 60) + ":" + two(rest % 60);
}

} // namespace tg
