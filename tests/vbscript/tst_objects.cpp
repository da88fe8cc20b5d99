// The objects of the language: Dictionary, RegExp and its collections, object lifetime.
#include "library/library.h"
#include "values/values.h"

#include <QTest>

using namespace vbs;

namespace {

Value str(const char* s) {
    return Value(QString::fromUtf8(s));
}

// Calls a member with values (copied into temporaries, as for ByVal arguments).
Value call(const Value& obj, const char* name, std::vector<Value> args = {},
           InvokeKind kind = InvokeKind::Method) {
    // args is not resized after this loop, so the pointers stay valid until invoke returns; writes
    // through them touch only these copies.
    std::vector<Value*> ptrs;
    for (Value& v : args)
        ptrs.push_back(&v);
    // An empty name with InvokeKind::PropertyGet reaches the default member, as the Dictionary and
    // match collection tests below use it.
    return obj.object()->invoke(QString::fromLatin1(name), kind, ptrs);
}

// Returns the number of the ScriptException f throws, or 0 if f returns normally; other exception
// types pass through.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ScriptException& e) {
        return e.number();
    }
    return 0;
}

// Comma-joins the text form of each element, e.g. the keys "a", "b", "c" give "a,b,c".
QString joined(const Value& arr) {
    QStringList out;
    for (const Value& v : arr.array()->elements())
        out << toString(v);
    return out.join(QLatin1Char(','));
}

// Counts terminate calls in a counter the test owns and, given a keeper, stores a new reference to
// itself there while terminating.
class Probe : public Object {
public:
    explicit Probe(int* terminated, Value* keeper = nullptr)
        : m_terminated(terminated), m_keeper(keeper) {}
    QString typeName() const override { return QStringLiteral("Probe"); }

protected:
    // The tests check this counter to show that terminate runs once, even when it hands out a new
    // reference.
    void terminate() override {
        ++*m_terminated;
        if (m_keeper) // Class_Terminate storing Me somewhere keeps the object alive
            *m_keeper = Value::fromObject(ObjectRef(this));
    }

private:
    int* m_terminated;
    Value* m_keeper;
};

} // namespace

class TstObjects : public QObject {
    Q_OBJECT
private slots:
    void dictionaryBasics();
    void dictionaryKeys();
    void dictionaryErrors();
    void dictionaryCompareMode();
    void createObjectNames();
    void regexpTest_data();
    void regexpTest();
    void regexpExecute();
    void regexpReplace_data();
    void regexpReplace();
    void regexpErrors_data();
    void regexpErrors();
    void terminateRunsOnce();
    void concatTextMatchesConcat();
    void longChainsAreReleasedWithoutRecursion();
};

void TstObjects::dictionaryBasics() {
    const Value d = Value::fromObject(createObject(u"Scripting.Dictionary"));
    QCOMPARE(typeNameOf(d), QStringLiteral("Dictionary"));
    // Member names match in any case ("add" works like "Add"), but keys compare exactly by
    // default, so "A" is not found after adding "a".
    call(d, "Add", {str("a"), Value::fromInteger(1)});
    call(d, "add", {str("b"), Value::fromInteger(2)});
    QCOMPARE(call(d, "Count").longValue(), 2);
    QCOMPARE(call(d, "Exists", {str("a")}).boolValue(), true);
    QCOMPARE(call(d, "Exists", {str("A")}).boolValue(), false);
    QCOMPARE(call(d, "Item", {str("b")}).integerValue(), std::int16_t(2));
    // The default member is Item, and reading a missing key adds it as Empty.
    QVERIFY(call(d, "", {str("c")}, InvokeKind::PropertyGet).isEmpty());
    QCOMPARE(call(d, "Count").longValue(), 3);
    // PropertyLet on Item with an existing key replaces its value in place, so "c" keeps its
    // position and Items reads 1,2,x.
    call(d, "Item", {str("c"), str("x")}, InvokeKind::PropertyLet);
    QCOMPARE(joined(call(d, "Keys")), QStringLiteral("a,b,c"));
    QCOMPARE(joined(call(d, "Items")), QStringLiteral("1,2,x"));
    call(d, "Remove", {str("a")});
    QCOMPARE(joined(call(d, "Keys")), QStringLiteral("b,c"));
    // Key renames "b" to "z" in its own slot, so it stays ahead of "c".
    call(d, "Key", {str("b"), str("z")}, InvokeKind::PropertyLet);
    QCOMPARE(joined(call(d, "Keys")), QStringLiteral("z,c"));
    std::vector<Value> each;
    // Enumeration yields keys, not items; the first is the renamed "z".
    d.object()->enumerate(each);
    QCOMPARE(each.size(), std::size_t(2));
    QCOMPARE(toString(each[0]), QStringLiteral("z"));
    call(d, "RemoveAll");
    QCOMPARE(call(d, "Count").longValue(), 0);
}

void TstObjects::dictionaryKeys() {
    const Value d = Value::fromObject(createObject(u"Scripting.Dictionary"));
    call(d, "Add", {Value::fromInteger(1), str("one")});
    // Numbers are one key whatever their subtype; text is another key.
    QCOMPARE(call(d, "Exists", {Value::fromLong(1)}).boolValue(), true);
    QCOMPARE(call(d, "Exists", {Value::fromDouble(1.0)}).boolValue(), true);
    QCOMPARE(call(d, "Exists", {str("1")}).boolValue(), false);
    const Value other = Value::fromObject(createObject(u"Scripting.Dictionary"));
    // An object can be a key; the same object finds its entry again.
    call(d, "Add", {other, str("obj")});
    QCOMPARE(call(d, "Item", {other}).stringValue(), QStringLiteral("obj"));
    // Many removals keep the order and the index right.
    for (int i = 0; i < 100; ++i)
        call(d, "Add", {Value::fromLong(1000 + i), Value::fromLong(i)});
    for (int i = 0; i < 100; i += 2)
        call(d, "Remove", {Value::fromLong(1000 + i)});
    // 1 (the number key) + 1 (the object key) + 100 added − 50 even keys removed = 52.
    QCOMPARE(call(d, "Count").longValue(), 52);
    QCOMPARE(call(d, "Item", {Value::fromLong(1099)}).longValue(), 99);
    const Value keys = call(d, "Keys");
    // Keys keeps insertion order: 1, the object, then 1001 because 1000 was removed, so element 2
    // is 1001.
    QCOMPARE(toLong(keys.array()->elements()[2]), 1001);
}

void TstObjects::dictionaryErrors() {
    const Value d = Value::fromObject(createObject(u"Scripting.Dictionary"));
    call(d, "Add", {str("a"), Value()});
    // Adding an existing key raises 457; the first Add with "a" succeeded.
    QCOMPARE(errorOf([&] { call(d, "Add", {str("a"), Value()}); }), 457);
    // Removing an absent key raises 32811, Add with one argument 450, and an unknown member 438.
    QCOMPARE(errorOf([&] { call(d, "Remove", {str("zz")}); }), 32811);
    QCOMPARE(errorOf([&] { call(d, "Add", {str("b")}); }), 450);
    QCOMPARE(errorOf([&] { call(d, "Frobnicate"); }), 438);
    QCOMPARE(
        errorOf([&] { call(d, "CompareMode", {Value::fromInteger(1)}, InvokeKind::PropertyLet); }),
        5); // not once it holds something
}

// CompareMode 1, set while the dictionary is empty, makes keys compare without regard to case:
// "KEY" finds "Key" and "kEY" is a duplicate.
void TstObjects::dictionaryCompareMode() {
    const Value d = Value::fromObject(createObject(u"Scripting.Dictionary"));
    call(d, "CompareMode", {Value::fromInteger(1)}, InvokeKind::PropertyLet);
    call(d, "Add", {str("Key"), Value::fromInteger(1)});
    QCOMPARE(call(d, "Exists", {str("KEY")}).boolValue(), true);
    QCOMPARE(errorOf([&] { call(d, "Add", {str("kEY"), Value()}); }), 457);
    QCOMPARE(call(d, "CompareMode").longValue(), 1);
}

void TstObjects::createObjectNames() {
    // The file system and shell objects raise 429, while the lowercase "vbscript.regexp" still
    // gives a RegExp.
    QCOMPARE(errorOf([] { vbs::createObject(u"Scripting.FileSystemObject"); }), 429);
    QCOMPARE(errorOf([] { vbs::createObject(u"Shell.Application"); }), 429);
    QCOMPARE(vbs::createObject(u"vbscript.regexp")->typeName(), QStringLiteral("IRegExp2"));
    // newBuiltinClass knows "regexp" but not Dictionary, which comes only through createObject.
    QVERIFY(newBuiltinClass(u"regexp"));
    QVERIFY(!newBuiltinClass(u"Dictionary"));
}

void TstObjects::regexpTest_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("plain") << "b+" << false << false << "abbc" << true;
    QTest::newRow("case") << "ABC" << false << false << "abc" << false;
    QTest::newRow("ignore case") << "ABC" << true << false << "abc" << true;
    // Without MultiLine, $ matches only at the very end, not before a final newline; with it, $
    // matches before a line break and ^ after a lone CR.
    QTest::newRow("$ is the very end") << "a$" << false << false << "a\n" << false;
    QTest::newRow("$ multiline") << "a$" << false << true << "a\nb" << true;
    QTest::newRow("^ multiline after CR") << "^b" << false << true << "a\rb" << true;
    QTest::newRow("^ not multiline") << "^b" << false << false << "a\nb" << false;
    QTest::newRow("dot skips CR") << "a.b" << false << false << "a\rb" << false;
    QTest::newRow("dot") << "a.b" << false << false << "a-b" << true;
    QTest::newRow("unicode escape") << "\\u00e9" << false << false << "caf\u00e9" << true;
    // An empty class matches nothing; its negation matches any character, a newline included.
    QTest::newRow("empty class") << "a[]" << false << false << "a" << false;
    QTest::newRow("negated empty class") << "a[^]b" << false << false << "a\nb" << true;
    QTest::newRow("word boundary") << "\\bcat\\b" << false << false << "a cat!" << true;
    QTest::newRow("backreference") << "(a)\\1" << false << false << "xaa" << true;
    QTest::newRow("lookahead") << "a(?=b)" << false << false << "ac ab" << true;
}

void TstObjects::regexpTest() {
    QFETCH(QString, pattern);
    QFETCH(bool, ignoreCase);
    QFETCH(bool, multiLine);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    RegExp re;
    re.setPattern(pattern);
    re.setIgnoreCase(ignoreCase);
    re.setMultiLine(multiLine);
    QCOMPARE(re.test(text), matches);
}

void TstObjects::regexpExecute() {
    const Value re = Value::fromObject(newBuiltinClass(u"RegExp"));
    // Global with (\w)(\d)? over "a1 b" gives "a1" at index 0 and "b" at index 3; the space
    // matches neither.
    call(re, "Pattern", {str("(\\w)(\\d)?")}, InvokeKind::PropertyLet);
    call(re, "Global", {Value::fromBool(true)}, InvokeKind::PropertyLet);
    const Value matches = call(re, "Execute", {str("a1 b")});
    QCOMPARE(typeNameOf(matches), QStringLiteral("IMatchCollection2"));
    QCOMPARE(call(matches, "Count").longValue(), 2);
    // The default member takes a zero-based index, so 1 is the second match.
    const Value second = call(matches, "", {Value::fromInteger(1)}, InvokeKind::PropertyGet);
    QCOMPARE(toString(second), QStringLiteral("b")); // Value is the default member
    QCOMPARE(call(second, "FirstIndex").longValue(), 3);
    QCOMPARE(call(second, "Length").longValue(), 1);
    const Value subs = call(second, "SubMatches");
    // SubMatches has one entry per group, two here, even though the second group took no part.
    QCOMPARE(call(subs, "Count").longValue(), 2);
    QCOMPARE(toString(call(subs, "Item", {Value::fromInteger(0)})), QStringLiteral("b"));
    QVERIFY(call(subs, "Item", {Value::fromInteger(1)}).isEmpty()); // took no part
    QCOMPARE(errorOf([&] { call(subs, "Item", {Value::fromInteger(2)}); }), 5);
    std::vector<Value> each;
    matches.object()->enumerate(each);
    QCOMPARE(toString(each.at(0)), QStringLiteral("a1"));
    // Without Global, one match at most.
    call(re, "Global", {Value::fromBool(false)}, InvokeKind::PropertyLet);
    QCOMPARE(call(call(re, "Execute", {str("a1 b")}), "Count").longValue(), 1);
}

void TstObjects::regexpReplace_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("global");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    // In a replacement, $n is a group, $& the whole match, $$ a dollar sign, $` the text before
    // the match and $' the text after it.
    QTest::newRow("first only") << "o" << false << "foo"
                                << "0"
                                << "f0o";
    QTest::newRow("global") << "o" << true << "foo"
                            << "0"
                            << "f00";
    QTest::newRow("groups") << "(\\w+) (\\w+)" << false << "hello world"
                            << "$2 $1"
                            << "world hello";
    QTest::newRow("whole and dollar") << "l+" << true << "hello"
                                      << "[$&]$$"
                                      << "he[ll]$o";
    // For "b" in "abc", $` is "a" and $' is "c", so "b" becomes "ac": "a" + "ac" + "c" = "aacc".
    QTest::newRow("before and after") << "b" << false << "abc"
                                      << "$`$'"
                                      << "aacc";
    QTest::newRow("missing group stays") << "(a)" << false << "a"
                                         << "$2"
                                         << "$2";
    // With one group, $10 is read as $1 followed by a literal 0, giving "a0"; $2 in the row above,
    // beyond the groups, is left as written.
    QTest::newRow("two-digit group falls back") << "(a)" << false << "a"
                                                << "$10"
                                                << "a0";
    // x* matches empty at positions 0, 1 and 2 of "ab", and each empty match is replaced, giving
    // "-a-b-".
    QTest::newRow("empty matches") << "x*" << true << "ab"
                                   << "-"
                                   << "-a-b-";
}

void TstObjects::regexpReplace() {
    QFETCH(QString, pattern);
    QFETCH(bool, global);
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    RegExp re;
    re.setPattern(pattern);
    re.setGlobal(global);
    QCOMPARE(re.replace(text, replacement), result);
}

void TstObjects::regexpErrors_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("error");
    // Each malformed pattern maps to its own error number.
    QTest::newRow("open paren") << "(a" << 5020;
    QTest::newRow("open bracket") << "[a" << 5019;
    QTest::newRow("quantifier") << "*a" << 5018;
    QTest::newRow("range") << "[z-a]" << 5021;
}

void TstObjects::regexpErrors() {
    QFETCH(QString, pattern);
    QFETCH(int, error);
    RegExp re;
    re.setPattern(pattern); // setting it is fine; using it raises
    QCOMPARE(errorOf([&] { re.test(QStringLiteral("a")); }), error);
}

void TstObjects::terminateRunsOnce() {
    int terminated = 0;
    {
        // b shares the Probe, so dropping a does not terminate it; the end of the scope, dropping
        // b, does.
        Value a = Value::fromObject(ObjectRef(new Probe(&terminated)));
        Value b = a;
        a = Value();
        QCOMPARE(terminated, 0);
    }
    QCOMPARE(terminated, 1);
    Value keeper;
    terminated = 0;
    { Value a = Value::fromObject(ObjectRef(new Probe(&terminated, &keeper))); }
    // Dropping the only reference ran terminate, which put a new reference into keeper.
    QCOMPARE(terminated, 1);
    QVERIFY(keeper.object()); // resurrected by its terminate
    keeper = Value();         // deleted now, without a second terminate
    QCOMPARE(terminated, 1);
}

void TstObjects::concatTextMatchesConcat() {
    // For Empty, Null, Boolean, a negative Integer and the rest, concatText must give exactly what
    // Concat appends to "ab".
    const Value rhs[] = {str("x"),      Value::fromDouble(1.5), Value(),
                         Value::null(), Value::fromBool(true),  Value::fromInteger(-3)};
    for (const Value& r : rhs)
        QCOMPARE(QStringLiteral("ab") + concatText(r),
                 toString(binaryOp(BinaryOp::Concat, str("ab"), r)));
    // An array raises a type mismatch and Nothing raises object-not-set.
    QCOMPARE(errorOf([] { concatText(Value::fromArray(Array::create(std::vector<int32_t>{1}))); }),
             err::TypeMismatch);
    QCOMPARE(errorOf([] { concatText(Value::nothing()); }), err::ObjectNotSet);
}

void TstObjects::longChainsAreReleasedWithoutRecursion() {
    // Deep enough to overflow the stack if each release deleted the next one recursively.
    constexpr int depth = 300000;
    {
        // Each new Dictionary holds the previous head under "next", so the last one leads a chain
        // 300000 deep, released from the top when the block ends.
        Value head = Value::nothing();
        for (int i = 0; i < depth; ++i) {
            auto* d = new Dictionary;
            Value next = Value::fromObject(ObjectRef(d));
            d->add(str("next"), head);
            head = std::move(next);
        }
    }
    {
        // Each array's only element is the previous array, making a chain of the same depth.
        Value nested = Value::fromArray(Array::fromValues({}));
        for (int i = 0; i < depth; ++i) {
            std::vector<Value> one;
            one.push_back(std::move(nested));
            nested = Value::fromArray(Array::fromValues(std::move(one)));
        }
    }
    int terminated = 0;
    {
        // Objects released while the chain goes still see their terminate.
        Value head = Value::fromObject(ObjectRef(new Probe(&terminated)));
        for (int i = 0; i < 1000; ++i) {
            auto* d = new Dictionary;
            Value next = Value::fromObject(ObjectRef(d));
            d->add(str("next"), head);
            head = std::move(next);
        }
    }
    // The Probe at the end of a 1000-link chain still saw its terminate once as the chain went.
    QCOMPARE(terminated, 1);
}

QTEST_GUILESS_MAIN(TstObjects)
#include "tst_objects.moc"
