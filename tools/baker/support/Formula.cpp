/*
 * Replaces each formula in braces within a text by its result. Every formula gets its own Reader,
 * which computes while it parses, using binding levels to decide how operators group. Names are
 * looked up through the caller's variables, and function calls go through a table, except for two
 * that can return words. A value stays a word until an operator or function asks for its number.
 */
#include "tools/baker/support/Formula.h"

#include "tools/baker/support/Curve.h"
#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Text.h"

#include <charconv>
#include <cmath>

namespace baker {
namespace {

/// A number, or a word that can only be compared, picked and printed.
struct Value {
    double amount = 0;
    std::optional<std::string> word;

    double number() const { return word ? toNumber(*word) : amount; }
    // Both members count, so the number 2 and the quoted word '2' are not equal.
    bool operator==(const Value&) const = default;
};

using Numbers = const std::vector<double>&;

/// Follows the points (a[1], a[2]), (a[3], a[4]) ... to a[0], level beyond both ends.
double followPoints(Numbers a, double (*between)(double, double, double))
{
    if (a.size() % 2 == 0)
        throw Fault("ramp and grow take a value and then pairs");
    std::size_t x = 1;
    // Stops at the last point that is not beyond a[0]. The next point then lies strictly further
    // on, so the division below is never by zero; where two points share a position, the later one
    // wins. For 5, 0, 0, 10, 100 the part is 0.5, and a ramp gives 50.
    while (x + 2 < a.size() && a[x + 2] <= a[0])
        x += 2;
    if (x + 2 >= a.size() || a[0] <= a[x])
        return a[x + 1];
    return between(a[x + 1], a[x + 3], (a[0] - a[x]) / (a[x + 2] - a[x]));
}

double blendRatio(double from, double to, double part)
{
    // Grows by equal ratios instead of equal steps: from 100 to 400, the halfway value is 200.
    // Both ends must be nonzero and have the same sign.
    return from * std::pow(to / from, part);
}

double seededRandom(Numbers a)
{
    constexpr double SEED_STEPS = 1000;
    // Seeds are told apart in steps of a thousandth, so 1 and 1.0004 give the same number.
    const double part = noise(static_cast<std::uint64_t>(std::llround(a[0] * SEED_STEPS)));
    return a.size() > 2 ? std::lerp(a[1], a[2], part) : part;
}

struct Function {
    std::string_view name;
    // Only a lower bound: call() lets extra arguments through to the function.
    std::size_t leastArguments;
    double (*call)(Numbers);
};

// Arguments arrive as plain numbers, the input value first. For example, round(7, 5) gives the
// nearest multiple, 5, and curve(0.5, 0, 10, 0) lands on the middle value, 10.
constexpr Function FUNCTIONS[] = {
    {"min", 1, [](Numbers a) { return std::ranges::min(a); }},
    {"max", 1, [](Numbers a) { return std::ranges::max(a); }},
    {"abs", 1, [](Numbers a) { return std::abs(a[0]); }},
    {"floor", 1, [](Numbers a) { return std::floor(a[0]); }},
    {"ceil", 1, [](Numbers a) { return std::ceil(a[0]); }},
    {"sin", 1, [](Numbers a) { return std::sin(toRadians(a[0])); }},
    {"cos", 1, [](Numbers a) { return std::cos(toRadians(a[0])); }},
    {"round", 1, [](Numbers a) { return a.size() > 1 ? std::round(a[0] / a[1]) * a[1] : std::round(a[0]); }},
    {"clamp", 3, [](Numbers a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"lerp", 3, [](Numbers a) { return std::lerp(a[0], a[1], a[2]); }},
    {"rand", 1, seededRandom},
    {"curve", 2, [](Numbers a) { return Curve::through(std::span(a).subspan(1)).at(a[0]); }},
    {"ramp", 3,
     [](Numbers a) { return followPoints(a, [](double x, double y, double t) { return x + (y - x) * t; }); }},
    {"grow", 3, [](Numbers a) { return followPoints(a, blendRatio); }},
};

struct Operator {
    std::string_view sign;
    int binding;
    // Both sides are computed before this runs, so "and" and "or" do not skip a fault on their
    // right.
    double (*apply)(const Value&, const Value&);
};

// Named because the minus sign in front of an operand uses it too.
constexpr int POWER_BINDING = 6;
constexpr std::size_t LONGEST_FORMULA = 2000;

using Operand = const Value&;

/// A sign stands before any shorter one that it starts with.
constexpr Operator OPERATORS[] = {
    {"or", 1, [](Operand a, Operand b) -> double { return a.number() != 0 || b.number() != 0; }},
    {"and", 2, [](Operand a, Operand b) -> double { return a.number() != 0 && b.number() != 0; }},
    {"==", 3, [](Operand a, Operand b) -> double { return a == b; }},
    {"!=", 3, [](Operand a, Operand b) -> double { return a != b; }},
    {"<=", 3, [](Operand a, Operand b) -> double { return a.number() <= b.number(); }},
    {">=", 3, [](Operand a, Operand b) -> double { return a.number() >= b.number(); }},
    {"<", 3, [](Operand a, Operand b) -> double { return a.number() < b.number(); }},
    {">", 3, [](Operand a, Operand b) -> double { return a.number() > b.number(); }},
    {"+", 4, [](Operand a, Operand b) { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) { return a.number() * b.number(); }},
    {"/", 5, [](Operand a, Operand b) { return a.number() / b.number(); }},
    {"%", 5, [](Operand a, Operand b) { return a.number() - b.number() * std::floor(a.number() / b.number()); }},
    {"^", POWER_BINDING, [](Operand a, Operand b) { return std::pow(a.number(), b.number()); }},
};

Value call(std::string_view name, const std::vector<Value>& arguments)
{
    // Both branches have been computed by now, so a fault in the one not chosen still stops the
    // formula. The chosen value is returned as it is, word or number.
    if (name == "if" && arguments.size() == 3)
        return arguments[arguments[0].number() != 0 ? 1 : 2];
    if (name == "pick" && arguments.size() > 1) {
        const long count = std::ssize(arguments) - 1;
        // The index wraps both ways. The C++ remainder keeps the sign, so the count is added and
        // the remainder taken again: with three choices, -1 becomes 2 and picks the last.
        const long index = std::lround(std::floor(arguments[0].number())) % count;
        return arguments[static_cast<std::size_t>(1 + (index + count) % count)];
    }
    const auto function = std::ranges::find(FUNCTIONS, name, &Function::name);
    if (function == std::end(FUNCTIONS) || arguments.size() < function->leastArguments)
        throw Fault(concat("no function ", quote(name), " takes ", arguments.size(), " argument(s)"));
    // Words turn into numbers only from here on, which is why the two functions above come first.
    std::vector<double> numbers;
    for (const Value& argument : arguments)
        numbers.push_back(argument.number());
    return {function->call(numbers)};
}

/// Computes one formula while it reads it.
class Reader {
public:
    Reader(std::string_view formula, const Variables& variables)
        : m_formula(formula), m_rest(formula), m_variables(variables)
    {}

    std::string result()
    {
        // The reader recurses, so the length bounds its depth.
        if (m_formula.size() > LONGEST_FORMULA)
            throw Fault(concat("a formula is longer than ", LONGEST_FORMULA, " characters"));
        const Value value = expression(0);
        // Anything left over, as in "1 2", means that the formula did not end where its expression
        // did.
        if (!trim(m_rest).empty())
            fail();
        return value.word ? *value.word : toText(value.amount);
    }

private:
    [[noreturn]] void fail() const { throw Fault(concat("malformed formula {", m_formula, '}')); }

    bool accept(std::string_view sign)
    {
        // Blanks go even when the sign does not match. operand() relies on this: after its failed
        // attempts, the rest starts at the name or number itself.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n"), m_rest.size()));
        if (!m_rest.starts_with(sign))
            return false;
        m_rest.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign)
    {
        if (!accept(sign))
            fail();
    }

    template <typename Test>
    std::string_view takeWhile(Test test)
    {
        const std::string_view taken(m_rest.begin(), std::ranges::find_if_not(m_rest, test));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    Value expression(int leastBinding)
    {
        Value left = operand();
        for (;;) {
            // The search also consumes the sign it finds. The binding must be tested first, so
            // that a weaker operator stays in the rest for an outer call to take.
            const auto next = std::ranges::find_if(
                OPERATORS, [&](const Operator& op) { return op.binding >= leastBinding && accept(op.sign); });
            if (next == std::end(OPERATORS))
                return left;
            // Asking for a tighter binding on the right makes equal operators group from the left:
            // 8 - 3 - 2 is 3, and 2 ^ 3 ^ 2 is 64.
            left = {next->apply(left, expression(next->binding + 1))};
        }
    }

    Value operand()
    {
        // The minus takes in powers but nothing weaker: -2 ^ 2 is -4, while -2 + 3 is 1.
        if (accept("-"))
            return {-expression(POWER_BINDING).number()};
        if (accept("(")) {
            Value value = expression(0);
            expect(")");
            return value;
        }
        if (accept("'")) {
            Value value{.word = std::string(takeWhile([](char c) { return c != '\''; }))};
            expect("'");
            return value;
        }
        if (!m_rest.empty() && (std::isalpha(static_cast<unsigned char>(m_rest[0])) || m_rest[0] == '_'))
            return named(takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; }));

        Value value;
        // Names were handled above, so "inf" and "nan" never reach this as numbers. An empty
        // operand ends here too, and fails.
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value.amount);
        if (error != std::errc())
            fail();
        m_rest = {end, m_rest.end()};
        return value;
    }

    Value named(std::string_view name)
    {
        if (accept("(")) {
            std::vector<Value> arguments;
            // At least one argument is read, so empty parentheses make the formula malformed.
            do
                arguments.push_back(expression(0));
            while (accept(","));
            expect(")");
            return call(name, arguments);
        }
        const std::optional<std::string> held = m_variables(name);
        if (!held)
            throw Fault("unknown variable " + quote(name));
        // A variable that holds the text of a number acts as a number, so it can equal a literal 2
        // but not the quoted '2'.
        const std::optional<double> number = tryNumber(*held);
        return number ? Value{*number} : Value{.word = held};
    }

    // The whole formula is kept for messages, while the rest shrinks as it is read.
    std::string_view m_formula;
    std::string_view m_rest;
    const Variables& m_variables;
};

} // namespace

std::string fillFormulas(std::string_view text, const Variables& variables)
{
    std::string filled;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        // The first closing brace ends the formula, so even a quoted word cannot contain one.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw Fault("a formula is not closed in " + quote(text));
        // Results go straight to the output and are not searched again, so braces in a variable's
        // value stay as they are.
        filled.append(text.substr(0, open)).append(Reader(text.substr(open + 1, close - open - 1), variables).result());
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

} // namespace baker
