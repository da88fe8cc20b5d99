// Values, conversions and operators of the VBScript engine.
#include "values/values.h"

#include <QTest>

using namespace vbs;

Q_DECLARE_METATYPE(vbs::Value)

namespace {

Value str(const char* s) {
    return Value(QString::fromUtf8(s));
}

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ScriptException& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TstValues : public QObject {
    Q_OBJECT
private slots:
    void arrayCopyIsIndependent();
    void lockedArrayCopiesDeep();
    void cintBankersRounding_data();
    void cintBankersRounding();
    void cstrOfNumbers_data();
    void cstrOfNumbers();
    void integerOverflowPromotes();
    void divisionByZero();
    void nullPropagation();
    void comparisonsOfMixedTypes();
    void textAgainstNumberByHowWritten_data();
    void textAgainstNumberByHowWritten();
};

// Writing through b leaves a's element at 5, so a copied Value does not share its array with the
// original once written.
void TstValues::arrayCopyIsIndependent() {
    const std::int32_t upper[] = {2};
    Value a = Value::fromArray(Array::create(upper));
    const std::int32_t i1[] = {1};
    a.arrayForWrite().at(i1) = Value::fromInteger(5);
    Value b = a;
    b.arrayForWrite().at(i1) = Value::fromInteger(7);
    QCOMPARE(a.array()->at(i1).integerValue(), std::int16_t(5));
    QCOMPARE(b.array()->at(i1).integerValue(), std::int16_t(7));
}

void TstValues::lockedArrayCopiesDeep() {
    // A ByRef element pointer must not write into a copy made while it is held.
    const std::int32_t upper[] = {1};
    Value a = Value::fromArray(Array::create(upper));
    const std::int32_t i0[] = {0};
    Array& arr = a.arrayForWrite();
    Value* element = &arr.at(i0);
    {
        // While the array is locked, a copy gets its own elements at once, so the write through
        // element, made after the copy, never shows in b.
        ArrayLock lock(arr);
        Value b = a;
        *element = Value::fromInteger(9);
        QVERIFY(b.array()->at(i0).isEmpty());
        // Redim of a locked array raises 10 and leaves the held element pointer in place.
        QCOMPARE(errorOf([&] { a.arrayForWrite().redim(upper, false); }), 10);
        // Writing through the variable while locked reaches the same storage.
        QCOMPARE(&a.arrayForWrite().at(i0), element);
    }
    // The write made through the held pointer stays in a after the lock is released.
    QCOMPARE(a.array()->at(i0).integerValue(), std::int16_t(9));
}

void TstValues::cintBankersRounding_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<int>("out");
    // Halves round to the even integer: -36.5 gives -36, 0.5 gives 0, 1.5 and 2.5 both give 2;
    // other fractions round to the nearest.
    QTest::newRow("-36.5") << -36.5 << -36;
    QTest::newRow("-36.75") << -36.75 << -37;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("32767.4") << 32767.4 << 32767;
}

void TstValues::cintBankersRounding() {
    QFETCH(double, in);
    QFETCH(int, out);
    QCOMPARE(int(toInteger(Value::fromDouble(in))), out);
}

void TstValues::cstrOfNumbers_data() {
    QTest::addColumn<double>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("3.5") << 3.5 << "3.5";
    // Text form keeps up to 15 significant digits: 999999999999999 prints whole while 1e15 turns
    // to E notation and 0.1+0.2 shows as 0.3; 0.0001 prints plainly but 0.00001 gives 1E-05.
    QTest::newRow("1e15") << 1e15 << "1E+15";
    QTest::newRow("999999999999999") << 999999999999999.0 << "999999999999999";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    QTest::newRow("0.00001") << 0.00001 << "1E-05";
    QTest::newRow("1/3") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("-2.5e-300") << -2.5e-300 << "-2.5E-300";
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3";
}

void TstValues::cstrOfNumbers() {
    QFETCH(double, in);
    QFETCH(QString, out);
    QCOMPARE(toString(Value::fromDouble(in)), out);
}

void TstValues::integerOverflowPromotes() {
    // An Integer sum past 32767 becomes a Long, 32768; a Long product past its range becomes a
    // Double; sums that fit stay Integer, and Empty plus Empty is an Integer too.
    Value r = binaryOp(BinaryOp::Add, Value::fromInteger(32767), Value::fromInteger(1));
    QCOMPARE(r.type(), Type::Long);
    QCOMPARE(r.longValue(), 32768);
    r = binaryOp(BinaryOp::Mul, Value::fromLong(2147483647), Value::fromInteger(2));
    QCOMPARE(r.type(), Type::Double);
    r = binaryOp(BinaryOp::Add, Value::fromInteger(1), Value::fromInteger(2));
    QCOMPARE(r.type(), Type::Integer);
    r = binaryOp(BinaryOp::Add, Value(), Value());
    QCOMPARE(r.type(), Type::Integer);
}

void TstValues::divisionByZero() {
    // Division by zero raises 11, also for Mod by Empty.
    QCOMPARE(errorOf([] { binaryOp(BinaryOp::Div, Value::fromInteger(1), Value::fromInteger(0)); }),
             11);
    QCOMPARE(errorOf([] { binaryOp(BinaryOp::Mod, Value::fromInteger(1), Value()); }), 11);
    QCOMPARE(
        errorOf([] { binaryOp(BinaryOp::IntDiv, Value::fromDouble(4.6), Value::fromDouble(0.4)); }),
        11);
    QCOMPARE(
        binaryOp(BinaryOp::IntDiv, Value::fromDouble(4.6), Value::fromDouble(1.5)).integerValue() +
            0,
        2 + 0);
}

void TstValues::nullPropagation() {
    // Null makes arithmetic and = give Null, but Concat treats it as empty text; Null And False
    // gives Boolean False and Null Or True gives True, while Null And True stays Null.
    QVERIFY(binaryOp(BinaryOp::Add, Value::null(), Value::fromInteger(1)).isNull());
    QCOMPARE(toString(binaryOp(BinaryOp::Concat, Value::null(), str("a"))), QStringLiteral("a"));
    QVERIFY(binaryOp(BinaryOp::Eq, Value::null(), Value::null()).isNull());
    const Value f = binaryOp(BinaryOp::And, Value::null(), Value::fromBool(false));
    QCOMPARE(f.type(), Type::Boolean);
    QCOMPARE(f.boolValue(), false);
    QVERIFY(binaryOp(BinaryOp::And, Value::null(), Value::fromBool(true)).isNull());
    QCOMPARE(binaryOp(BinaryOp::Or, Value::null(), Value::fromBool(true)).boolValue(), true);
    // Turning Null itself into text raises 94.
    QCOMPARE(errorOf([] { toString(Value::null()); }), 94);
}

void TstValues::comparisonsOfMixedTypes() {
    // Empty equals both "" and 0; text compares case-sensitively by default, so "ABC" comes before
    // "abc", and with the third argument true they are equal.
    QCOMPARE(compareValues(Value(), str("")), 0);
    QCOMPARE(compareValues(Value(), Value::fromInteger(0)), 0);
    QCOMPARE(compareValues(str("ABC"), str("abc")), -1);
    QCOMPARE(compareValues(str("ABC"), str("abc"), true), 0);
    QCOMPARE(compareValues(Value::fromInteger(2), Value::fromDouble(2.0)), 0);
    // True equals -1 as a number.
    QCOMPARE(compareValues(Value::fromBool(true), Value::fromInteger(-1)), 0);
}

// Text against a number: literal number -> numeric (13 for no number), literal text -> as text,
// neither -> the text is greater. Rows: text, number, which sides are literals, a = b, a < b.
void TstValues::textAgainstNumberByHowWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Value>("number");
    QTest::addColumn<bool>("textLiteral");
    QTest::addColumn<bool>("numberLiteral");
    QTest::addColumn<QString>("equal");
    QTest::addColumn<QString>("less");
    const Value five = Value::fromInteger(5);
    QTest::newRow("numeric text, number literal") << "5" << five << false << true << "True"
                                                  << "False";
    // Both literals: the literal number makes it numeric, so "10" against 5 is neither equal nor
    // less.
    QTest::newRow("both literals") << "10" << five << true << true << "False"
                                   << "False";
    QTest::newRow("text not a number, number literal") << "abc" << five << true << true << "13"
                                                       << "13";
    QTest::newRow("empty text, number literal") << "" << five << false << true << "13"
                                                << "13";
    // A text literal against a number variable compares as text: "10" sorts before "5" by its
    // first character, and "" before "5".
    QTest::newRow("text literal, number variable") << "10" << five << true << false << "False"
                                                   << "True";
    QTest::newRow("text literal not a number") << "abc" << five << true << false << "False"
                                               << "False";
    QTest::newRow("empty text literal") << "" << five << true << false << "False"
                                        << "True";
    // The Boolean True against the text literal "True" compares equal as text.
    QTest::newRow("text literal, Boolean")
        << "True" << Value::fromBool(true) << true << false << "True"
        << "False";
    // With neither side a literal, the text counts as greater, so even "5" against 5 is neither
    // equal nor less.
    QTest::newRow("neither, numeric text") << "5" << five << false << false << "False"
                                           << "False";
    QTest::newRow("neither, empty text") << "" << five << false << false << "False"
                                         << "False";
    QTest::newRow("neither, Boolean")
        << "False" << Value::fromBool(false) << false << false << "False"
        << "False";
}

void TstValues::textAgainstNumberByHowWritten() {
    QFETCH(QString, text);
    QFETCH(Value, number);
    QFETCH(bool, textLiteral);
    QFETCH(bool, numberLiteral);
    QFETCH(QString, equal);
    QFETCH(QString, less);
    // Gives the comparison's result as text, or the number of the error it raised, so the "13"
    // rows expect a raised error.
    auto outcome = [&](BinaryOp op, bool textFirst) {
        QString shown;
        const int e = errorOf([&] {
            const Value r =
                textFirst ? compareAsWritten(op, Value(text), textLiteral, number, numberLiteral)
                          : compareAsWritten(op, number, numberLiteral, Value(text), textLiteral);
            shown = toString(r);
        });
        return e ? QString::number(e) : shown;
    };
    QCOMPARE(outcome(BinaryOp::Eq, true), equal);
    QCOMPARE(outcome(BinaryOp::Lt, true), less);
    // The same comparison written the other way round.
    QCOMPARE(outcome(BinaryOp::Eq, false), equal);
    // Number > text is the reversed form of text < number, so it must give the same answer.
    QCOMPARE(outcome(BinaryOp::Gt, false), less);
}

QTEST_GUILESS_MAIN(TstValues)
#include "tst_values.moc"
