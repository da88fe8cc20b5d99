// The Document Properties dialog: its layout, what it shows, OK, the close box, Browse, the
// keys that must not close it, and Ctrl+F1 opening it modally from the main window.

#include "app/frm_doc_prop.h"
#include "editor_test.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The init slot calls startEditor before each test function and the cleanup slot calls stopEditor
// after it. The tests below expect each one to begin with a document named Untitled and an empty
// location.
class TestDocProp : public EditorTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowAndFont();
    void tabOrder();
    void showsNameAndEmptyLocation();
    void okSetsNameAndTitle_data();
    void okSetsNameAndTitle();
    void closeBoxAppliesNothing();
    void longPastedNameIsKept();
    void keysDoNotClose_data();
    void keysDoNotClose();
    void browseSavesAndStaysOpen();
    void ctrlF1OpensModally();
};

void TestDocProp::init() {
    startEditor();
}

void TestDocProp::cleanup() {
    stopEditor();
}

// Each row gives a child widget's object name, its expected text and its rectangle in twips. The
// layout test divides each coordinate by 15 with integer division, so Label1's 240,240,1575,255
// must come out as 16,16,105,17 pixels.
void TestDocProp::layout_data() {
    // Positions and sizes in twips, shown at 15 twips a pixel.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Label1") << "Label1"
                            << "Document Name:" << QRect(240, 240, 1575, 255);
    QTest::newRow("txtdocname") << "txtdocname"
                                << "" << QRect(1800, 240, 3255, 285);
    QTest::newRow("Label2") << "Label2"
                            << "Location:" << QRect(240, 720, 1095, 255);
    QTest::newRow("txtdocloc") << "txtdocloc"
                               << "" << QRect(1080, 720, 3135, 285);
    QTest::newRow("Command1") << "Command1"
                              << "Browse" << QRect(4320, 720, 735, 255);
    QTest::newRow("Command2") << "Command2"
                              << "OK" << QRect(3960, 1200, 1095, 375);
}

void TestDocProp::layout() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    // The name is cleared because txtdocname's row expects an empty caption, and the name box
    // shows the document's name.
    m_form->document().setDocname(QString());
    frm_doc_prop dialog(*m_form);
    auto* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    // A widget that is neither a label nor a button is treated as a line edit, so a row naming
    // another widget type would need another branch here.
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), caption);
    else
        QCOMPARE(qobject_cast<QLineEdit*>(widget)->text(), caption);
    // Each child widget, not only the dialog, must have the same family at exactly 8.25 points.
    QCOMPARE(widget->font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(widget->font().pointSizeF(), 8.25);
}

void TestDocProp::windowAndFont() {
    frm_doc_prop dialog(*m_form);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Document Properties"));
    // The dialog is 345 by 109 pixels, and with its minimum size equal to its maximum it cannot be
    // resized.
    QCOMPARE(dialog.size(), QSize(345, 109));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // With no parent widget, the dialog is a top-level window even though it is built from the
    // main form.
    QVERIFY(!dialog.parentWidget());
    QCOMPARE(dialog.font().family(), QStringLiteral("Segoe UI"));
    QCOMPARE(dialog.font().pointSizeF(), 8.25);
    // Neither button answers Enter.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TestDocProp::tabOrder() {
    frm_doc_prop dialog(*m_form);
    // Focus is only meaningful once the window is active, hence the wait before reading
    // focusWidget.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.txtdocname);
    // Tab order runs from the name box to Browse (Command1) to OK (Command2) and back to the name
    // box. The location box and both labels stay out of the cycle.
    QCOMPARE(dialog.txtdocname->nextInFocusChain(), dialog.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.txtdocname);
    QCOMPARE(dialog.Label1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(dialog.Label2->focusPolicy(), Qt::NoFocus);
}

void TestDocProp::showsNameAndEmptyLocation() {
    frm_doc_prop dialog(*m_form);
    dialog.show();
    // In the starting state the name reads Untitled and the location box is empty and disabled.
    QCOMPARE(dialog.txtdocname->text(), QStringLiteral("Untitled"));
    QCOMPARE(dialog.txtdocloc->text(), QString());
    QVERIFY(!dialog.txtdocloc->isEnabled());
    // A click or typing reaches nothing in the location box.
    QTest::mouseClick(dialog.txtdocloc, Qt::LeftButton);
    QTest::keyClicks(dialog.txtdocloc, "typed");
    QCOMPARE(dialog.txtdocloc->text(), QString());
    QVERIFY(!dialog.txtdocloc->hasFocus());

    // The second dialog is never shown, so these values must reach its boxes when it is
    // constructed.
    m_form->document().setDocname(QStringLiteral("Other"));
    m_form->document().setDocloc(QStringLiteral("/somewhere"));
    frm_doc_prop again(*m_form);
    QCOMPARE(again.txtdocname->text(), QStringLiteral("Other"));
    QCOMPARE(again.txtdocloc->text(), QStringLiteral("/somewhere"));
}

// Each row says whether New runs first, gives the text typed over the selected name, and gives the
// main title expected after OK. The title is a fixed prefix, a hyphen, then the name, so an empty
// name leaves the title ending in the hyphen.
void TestDocProp::okSetsNameAndTitle_data() {
    QTest::addColumn<bool>("afterNew");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("new name") << false << "index.htm"
                              << "Quorvel Lumetta HTML Editor 3.0-index.htm";
    QTest::newRow("empty name") << false << ""
                                << "Quorvel Lumetta HTML Editor 3.0-";
    QTest::newRow("after New") << true << "page"
                               << "Quorvel Lumetta HTML Editor 3.0-page";
    QTest::newRow("unchanged after New") << true << "Untitled"
                                         << "Quorvel Lumetta HTML Editor 3.0-Untitled";
}

void TestDocProp::okSetsNameAndTitle() {
    QFETCH(bool, afterNew);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    // The title is checked before the dialog opens, so the row shows OK replacing the title that
    // New set.
    if (afterNew) {
        m_form->menuItem(QStringLiteral("mnunew"))->trigger();
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel HTML Editor 3.0-Untitled"));
    }
    frm_doc_prop dialog(*m_form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Typing over the selection replaces the old name. keyClicks with an empty string types
    // nothing, so the empty row presses Delete to clear the selection.
    dialog.txtdocname->selectAll();
    QTest::keyClicks(dialog.txtdocname, typed);
    if (typed.isEmpty())
        QTest::keyClick(dialog.txtdocname, Qt::Key_Delete);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    // OK hides and accepts the dialog and stores the typed name. It leaves the location empty and
    // the modified flag at VbFalse.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_form->document().docname(), typed);
    QCOMPARE(m_form->document().docloc(), QString());
    QCOMPARE(m_form->windowTitle(), title);
    QCOMPARE(m_form->modified(), VbFalse);
}

// A name of 40,000 characters pasted into the dialog becomes the document's name whole.
void TestDocProp::longPastedNameIsKept() {
    const QString pasted = QString(40000, QLatin1Char('n'));
    QApplication::clipboard()->setText(pasted);
    frm_doc_prop dialog(*m_form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.txtdocname->selectAll();
    // Ctrl+V over the full selection replaces the name with the clipboard text; OK then stores it
    // in the document.
    QTest::keyClick(dialog.txtdocname, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    QCOMPARE(m_form->document().docname(), pasted);
}

void TestDocProp::closeBoxAppliesNothing() {
    {
        frm_doc_prop dialog(*m_form);
        dialog.show();
        dialog.txtdocname->setText(QStringLiteral("changed"));
        // The close box hides the dialog without applying the name typed into it. The document,
        // the title and a newly built dialog still show Untitled.
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(m_form->document().docname(), QStringLiteral("Untitled"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel Lumetta HTML Editor 3.0-Untitled"));
    frm_doc_prop again(*m_form);
    QCOMPARE(again.txtdocname->text(), QStringLiteral("Untitled"));
}

void TestDocProp::keysDoNotClose_data() {
    // The key is stored as an int and cast back to Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestDocProp::keysDoNotClose() {
    QFETCH(int, key);
    frm_doc_prop dialog(*m_form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // A typed character would show up as a changed document name if any key applied the dialog.
    QTest::keyClicks(dialog.txtdocname, "x");
    // Each key is sent with focus on each of the three focusable widgets in turn, and the dialog
    // must stay visible after every press.
    for (QWidget* target :
         {static_cast<QWidget*>(dialog.txtdocname), static_cast<QWidget*>(dialog.Command1),
          static_cast<QWidget*>(dialog.Command2)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(dialog.isVisible());
    }
    QCOMPARE(m_form->document().docname(), QStringLiteral("Untitled"));
    // No file dialog was opened either, so Return or Enter on Browse did not start a save.
    QCOMPARE(m_p->dialogs->calls.size(), 0);
}

void TestDocProp::browseSavesAndStaysOpen() {
    // The script box holds one line; the saved file must hold that line followed by CRLF.
    m_form->txtscript->appendText(QStringLiteral("<p>doc</p>"));
    const QString target = m_dir->filePath(QStringLiteral("chosen.htm"));
    // This queues the path the next file dialog will answer with.
    m_p->dialogs->files << target;
    frm_doc_prop dialog(*m_form);
    dialog.show();
    dialog.txtdocname->setText(QStringLiteral("typed, not applied"));
    // Browse saves through one save dialog offering four filters and leaves the properties dialog
    // open. The typed name is not applied, the location is not filled in, and the modified flag
    // stays VbTrue.
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QCOMPARE(readBytes(target), QByteArray("<p>doc</p>\r\n"));
    QCOMPARE(m_p->dialogs->calls.size(), 1);
    QCOMPARE(m_p->dialogs->calls[0].kind, QStringLiteral("save"));
    QCOMPARE(m_p->dialogs->calls[0].filters.size(), 4);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.txtdocname->text(), QStringLiteral("typed, not applied"));
    QCOMPARE(dialog.txtdocloc->text(), QString());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel Lumetta HTML Editor 3.0-Untitled"));
    QCOMPARE(m_form->document().docname(), QStringLiteral("Untitled"));
    QCOMPARE(m_form->modified(), VbTrue);
}

void TestDocProp::ctrlF1OpensModally() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QCOMPARE(m_form->menuItem(QStringLiteral("mnu_doc_prop"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_F1));
    QString seenTitle;
    bool blocked = false;
    int opened = 0;
    // Runs inside the dialog's modal loop: reads it, then types a name and presses OK.
    std::function<void()> drive = [&] {
        auto* dialog = qobject_cast<frm_doc_prop*>(QApplication::activeModalWidget());
        // The timer may fire before the modal dialog exists, so drive reschedules itself every 20
        // ms until it finds one.
        if (!dialog) {
            QTimer::singleShot(20, drive);
            return;
        }
        ++opened;
        seenTitle = dialog->windowTitle();
        // This records, from inside the running loop, that the dialog was visible and
        // application-modal.
        blocked = dialog->isVisible() && dialog->windowModality() == Qt::ApplicationModal;
        dialog->txtdocname->setText(QStringLiteral("from keys"));
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    };
    // The timer must be armed before keyClick, because keyClick returns only after the modal
    // dialog closes. Code placed after it could not reach the open dialog.
    QTimer::singleShot(0, drive);
    QTest::keyClick(m_form->txtscript, Qt::Key_F1, Qt::ControlModifier);
    // One means drive found exactly one dialog and the shortcut opened it once.
    QCOMPARE(opened, 1);
    QCOMPARE(seenTitle, QStringLiteral("Document Properties"));
    QVERIFY(blocked);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quorvel Lumetta HTML Editor 3.0-from keys"));
    // Nothing of the dialog is left behind.
    QCOMPARE(m_form->findChildren<frm_doc_prop*>().size(), 0);
}

// QTEST_MAIN creates the application object and runs each private slot, calling init before each
// test and cleanup after it.
QTEST_MAIN(TestDocProp)
#include "tst_docprop.moc"
