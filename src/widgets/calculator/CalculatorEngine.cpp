/*
 * Holds the key table and a calculator that works left to right. KeyPress sends each key to a
 * private handler that edits the display text and the flags m_newEntry and m_secondEntry. An
 * operator stores the display as the operand, but first runs equals once a second operand has been
 * started. Memory keys read the display's leading number and go through memoryChange, which keeps
 * m_memoryLine in step with m_memory.
 */
#include "CalculatorEngine.h"

#include "CalculatorNumbers.h"

#include <cmath>

namespace tess {
namespace {

// One row per key: the caption the window shows and the control that carries it.
struct KeyRow {
    const char16_t* caption;
    const char* control;
};

// In the order of CalculatorKey.
constexpr KeyRow kKeys[CalculatorKeyCount] = {
    {u"0", "lblNUMBER"}, {u"1", "lblNUMBER"}, {u"2", "lblNUMBER"}, {u"3", "lblNUMBER"},
    {u"4", "lblNUMBER"}, {u"5", "lblNUMBER"}, {u"6", "lblNUMBER"}, {u"7", "lblNUMBER"},
    {u"8", "lblNUMBER"}, {u"9", "lblNUMBER"},
    {u".", "lblPOINT"}, {u"+/-", "lblPLUSMINUS"}, {u"DEL", "lblDELETE"}, {u"C", "lblCLEAR"},
    {u"CE", "lblCLEARENTRY"},
    {u"+", "lblADD"}, {u"-", "lblSUBTRACT"}, {u"x", "lblMULTIPLY"}, {u"\u00F7", "lblDIVIDE"},
    {u"=", "lblEQUALS"},
    {u"MC", "lblMEMCLEAR"}, {u"MR", "lblMEMRECALL"}, {u"MS", "lblMEMSET"}, {u"M+", "lblMEMADD"},
    {u"M-", "lblMEMSUB"},
};

// This relies on the digits coming first in CalculatorKey, so Digit0 to Digit9 are 0 to 9.
bool isDigitKey(CalculatorKey key) { return key <= CalculatorKey::Digit9; }

}  // namespace

QString CalculatorKeyCaption(CalculatorKey key)
{
    // The key's enum value indexes the table, so it must be below CalculatorKeyCount.
    return QString::fromUtf16(kKeys[int(key)].caption);
}

const char* CalculatorKeyControl(CalculatorKey key)
{
    return kKeys[int(key)].control;
}

int CalculatorKeyIndex(CalculatorKey key)
{
    // The digits share the lblNUMBER array, indexed by digit; every other key is a single control.
    return isDigitKey(key) ? int(key) : -1;
}

std::optional<CalculatorKey> CalculatorKeyFind(QStringView caption)
{
    // The search is linear and matches exactly, case included, so "c" finds nothing.
    for (int k = 0; k < CalculatorKeyCount; ++k)
        if (caption == QStringView(kKeys[k].caption))
            return CalculatorKey(k);
    return std::nullopt;
}

void CalculatorEngine::KeyPress(CalculatorKey key)
{
    if (isDigitKey(key)) {
        digitPress(int(key));
        return;
    }
    switch (key) {
    case CalculatorKey::Point:
        pointPress();
        break;
    case CalculatorKey::PlusMinus:
        signPress();
        break;
    case CalculatorKey::Delete:
        // Delete drops the last character as text, so "5" becomes an empty display.
        m_display.chop(1);
        m_function.clear();
        break;
    case CalculatorKey::Clear:
    // Clear and ClearEntry do the same thing here; neither one resets the operand or the pending
    // operation.
    case CalculatorKey::ClearEntry:
        m_display = QStringLiteral("0");
        m_function.clear();
        break;
    case CalculatorKey::Add:
        operatorPress(Operation::Add, key);
        break;
    case CalculatorKey::Subtract:
        operatorPress(Operation::Subtract, key);
        break;
    case CalculatorKey::Multiply:
        operatorPress(Operation::Multiply, key);
        break;
    case CalculatorKey::Divide:
        operatorPress(Operation::Divide, key);
        break;
    case CalculatorKey::Equals:
        equalsPress();
        break;
    case CalculatorKey::MemorySet:
        // A display that cannot be read keeps the memory, and memoryChange still rebuilds the
        // line.
        memoryChange(LeadingNumberRead(m_display));
        break;
    case CalculatorKey::MemoryAdd:
    case CalculatorKey::MemorySubtract:
        if (const std::optional<double> value = LeadingNumberRead(m_display)) {
            const double sum = key == CalculatorKey::MemoryAdd ? m_memory + *value : m_memory - *value;
            // A memory beyond the range of a double stays as it was.
            memoryChange(std::isfinite(sum) ? std::optional(sum) : std::nullopt);
        }
        break;
    case CalculatorKey::MemoryClear:
        memoryChange(0.0);
        break;
    case CalculatorKey::MemoryRecall:
        // m_newEntry is not set here, so a digit typed next is added to the recalled number.
        m_display = NumberText(m_memory);
        break;
    default:
        break;
    }
}

void CalculatorEngine::WindowOpen(const QString& storedMemory)
{
    m_display = QStringLiteral("0");
    m_function.clear();
    m_operation = Operation::None;
    // When the stored text cannot be read, the memory line keeps its value from earlier in the
    // run.
    if (const std::optional<double> stored = LeadingNumberRead(storedMemory))
        m_memoryLine = NumberText(*stored);
    if (LeadingNumberRead(m_memoryLine) == 0.0)
        m_memoryLine.clear();
    // The entry flags and the operand are not reset here.
    if (const std::optional<double> line = WholeNumberRead(m_memoryLine))
        m_memory = *line;
}

void CalculatorEngine::digitPress(int digit)
{
    // This records whether the digit begins an entry; that is what marks a second operand as
    // started.
    const bool started = m_newEntry;
    if (m_newEntry) {
        m_display = QString::number(digit);
    } else if (IsExponentForm(m_display)) {
        // The entry is full: appending would only lengthen the exponent.
    } else if (digit > 0) {
        // A value beyond the range of a double leaves the display as it is.
        if (const std::optional<double> value = LeadingNumberRead(m_display + QString::number(digit)))
            m_display = NumberText(*value);
    } else if (m_display.contains(u'.')) {
        // A zero after the point leaves the value unchanged, so it is added as text.
        m_display += u'0';
    } else if (const std::optional<double> value = LeadingNumberRead(m_display)) {
        // A display whose value is zero stays "0", so zeros never pile up in front of a number.
        if (*value == 0)
            m_display = QStringLiteral("0");
        else
            m_display += u'0';
    }
    if (started)
        m_secondEntry = true;
    m_newEntry = false;
}

void CalculatorEngine::pointPress()
{
    if (m_newEntry) {
        // A point that starts an entry counts as starting it, just as a digit does.
        m_display = QStringLiteral("0.");
        m_newEntry = false;
        m_secondEntry = true;
    } else if (!m_display.contains(u'.')) {
        m_display += u'.';
    }
}

void CalculatorEngine::signPress()
{
    if (const std::optional<double> value = WholeNumberRead(m_display))
        m_display = ResultText(-*value);
}

void CalculatorEngine::operatorPress(Operation operation, CalculatorKey key)
{
    // For example, 2 + 3 x: at x, equals first turns the display into 5, and 5 becomes the operand
    // for x.
    if (m_secondEntry)
        equalsPress();
    m_operation = operation;
    if (const std::optional<double> value = LeadingNumberRead(m_display))
        m_operand = *value;
    m_newEntry = true;
    // "+" and "-" show themselves; "x" and the division sign show the key's caption.
    m_function = CalculatorKeyCaption(key);
}

void CalculatorEngine::equalsPress()
{
    if (m_operation != Operation::None) {
        if (const std::optional<double> shown = LeadingNumberRead(m_display)) {
            // d is the number shown and a is the stored first operand, so 8 - 3 gives a - d = 5
            // and 8 ÷ 2 gives a / d = 4.
            const double d = *shown;
            const double a = m_operand;
            double result = 0;
            switch (m_operation) {
            case Operation::Add: result = d + a; break;
            case Operation::Subtract: result = a - d; break;
            case Operation::Multiply: result = d * a; break;
            case Operation::Divide: result = a / d; break;
            case Operation::None: break;
            }
            // Division by zero, 0 ÷ 0 and overflow leave the second operand on the display.
            if (std::isfinite(result))
                m_display = NumberText(result);
        }
    }
    // The operation is cleared, so pressing equals again does not repeat it; it only formats the
    // display again.
    m_operation = Operation::None;
    if (const std::optional<double> value = WholeNumberRead(m_display))
        m_display = ResultText(*value);
    m_function.clear();
    m_newEntry = true;
    m_secondEntry = false;
}

void CalculatorEngine::memoryChange(std::optional<double> memory)
{
    if (memory)
        m_memory = *memory;
    // A nullopt only rebuilds the line from the memory as it stands.
    m_memoryLine = m_memory == 0 ? QString() : NumberText(m_memory);
}

}  // namespace tess
