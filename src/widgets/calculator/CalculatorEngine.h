#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tess {

// The calculator's keys, in the order of their table (digits first, so a digit key's number
// is its digit).
enum class CalculatorKey {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Point, PlusMinus, Delete, Clear, ClearEntry,
    Add, Subtract, Multiply, Divide, Equals,
    MemoryClear, MemoryRecall, MemorySet, MemoryAdd, MemorySubtract,
};
inline constexpr int CalculatorKeyCount = 25;

// A key's caption ("0" to "9", ".", "+/-", "DEL", "C", "CE", "+", "-", "x", the division
// sign U+00F7, "=", "MC", "MR", "MS", "M+", "M-"), its control's name and its index in the
// control array (the digit for lblNUMBER, -1 for the others).
QString CalculatorKeyCaption(CalculatorKey key);
const char* CalculatorKeyControl(CalculatorKey key);
int CalculatorKeyIndex(CalculatorKey key);
// The key of an exact caption; nothing for any other text.
std::optional<CalculatorKey> CalculatorKeyFind(QStringView caption);

// The desk calculator without its window: the four operations applied left to right as
// they are entered, sign, point, delete, clear, clear-entry and a one-value memory.
// Keys go in; the display, the function label and the memory line come out as the texts
// the window shows. The window keeps one engine for the whole run, so its state outlives
// the window's closing.
class CalculatorEngine {
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    // Runs one key. While the display is in exponent form a digit key that would extend the
    // entry leaves it unchanged: the entry is full.
    void KeyPress(CalculatorKey key);

    // What opening the window does: the display becomes "0", the function label and the
    // pending operation empty, and the memory is restored from its stored text (the value
    // "Memory"; "0" when missing): the memory line becomes the number text of its leading
    // number, empty when that is 0, and the memory takes the line's value unless the line
    // is empty.
    void WindowOpen(const QString& storedMemory);

    // The display: the entry being typed or the last result.
    const QString& Display() const { return m_display; }
    // The symbol of the pending operation, or empty.
    const QString& FunctionLabel() const { return m_function; }
    // The memory as a number text, empty for zero; also the text stored as "Memory".
    const QString& MemoryLine() const { return m_memoryLine; }
    double Memory() const { return m_memory; }

    double Operand() const { return m_operand; }
    Operation PendingOperation() const { return m_operation; }
    // The next digit or point starts a new entry.
    bool NewEntry() const { return m_newEntry; }
    // A second operand has been started, so the next operator first runs "=".
    bool SecondEntry() const { return m_secondEntry; }

private:
    void digitPress(int digit);
    void pointPress();
    void signPress();
    void operatorPress(Operation operation, CalculatorKey key);
    void equalsPress();
    void memoryChange(std::optional<double> memory);

    QString m_display = QStringLiteral("0");
    QString m_function;
    QString m_memoryLine;
    double m_operand = 0;
    double m_memory = 0;
    Operation m_operation = Operation::None;
    bool m_newEntry = false;
    bool m_secondEntry = false;
};

}  // namespace tess
