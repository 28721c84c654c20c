/*
 * Checks the notes settings dialog: the values it shows on load, what OK writes to the per-user
 * store under fnte_SET\Details, and that every way of cancelling writes nothing. Each test runs
 * with a colour dialog that records each request and answers from the colours queue. TearDown
 * unloads all forms and then puts back the runner that SetUp replaced. The last test also checks
 * that the saved document type decides the type of the editor's new notes.
 */
#include "controls/CommonDialog.h"
#include "core/SettingsStore.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"
#include "platform/Fonts.h"
#include "support/RealInput.h"
#include "widgets/notes/fnte_SET.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tess;

namespace {

QString stored(const char* name)
{
    // Gives "(none)" for an absent value, so a test can tell that nothing was written.
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "fnte_SET\\Details", name, "(none)");
}

void store(const char* name, const QString& value)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fnte_SET\\Details", name, value);
}

class NotesSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty queue gives a default answer, which is not accepted, so the dialog sees a
        // cancel.
        m_previous = CommonDialogInstall([this](const CommonDialogRequest& r) {
            requests << r;
            return colours.isEmpty() ? CommonDialogAnswer{} : CommonDialogAnswer{.accepted = true, .colour = colours.takeFirst()};
        });
        dialog = form<fnte_SET>();
    }
    void TearDown() override
    {
        // Repeats while forms are still loaded, up to three passes, so forms that stay loaded
        // after one pass are unloaded on the next.
        for (int round = 0; round < 3 && !Form::loadedForms().isEmpty(); ++round)
            for (Form* f : Form::loadedForms())
                f->Unload();
        CommonDialogInstall(m_previous);
    }
    QString text(const char* combo) { return dialog->control<ComboBox>(combo)->Text(); }
    qint32 swatch() { return dialog->control("picCOLORBAR")->BackColor(); }
    // Clicks the dialog's control on the screen, as the user does.
    void click(const char* name)
    {
        if (!dialog->isVisible())
            dialog->Show();
        test::clickOn(dialog->control(name));
    }
    // Moves the focus to the dialog's control with Tab, as the user does, and types the key
    // there.
    void keyIn(const char* name, Qt::Key key)
    {
        // Clicks and keys go to the screen, so the dialog must be showing first.
        if (!dialog->isVisible())
            dialog->Show();
        ASSERT_TRUE(test::activate(dialog));
        const QWidget* target = dialog->control(name);
        const auto focused = [&] {
            const QWidget* f = QApplication::focusWidget();
            return f && (f == target || target->isAncestorOf(f));
        };
        // A combo's focus can sit on its inner editor, so focus on a child of the target counts;
        // after 20 tabs without reaching it, the test fails.
        for (int tab = 0; tab < 20 && !focused(); ++tab)
            test::typeKey(Qt::Key_Tab);
        ASSERT_TRUE(focused()) << name;
        test::typeKey(key);
    }

    fnte_SET* dialog = nullptr;
    QList<QColor> colours;
    QList<CommonDialogRequest> requests;

private:
    CommonDialogRunner m_previous;
};

}  // namespace

TEST_F(NotesSettings, DefaultsShownAndSaved)
{
    // "Tahoma" is chosen where it is installed; elsewhere the family drawn in its place.
    const QString tahoma = Fonts::familyUsed("Tahoma");
    ASSERT_FALSE(tahoma.isEmpty());
    dialog->Load();
    EXPECT_EQ(text("cboFONTNAMETEXT"), tahoma);
    EXPECT_EQ(text("cboFONTSIZETEXT"), "12");
    EXPECT_EQ(swatch(), qint32(0x80000008));
    EXPECT_EQ(text("cboNOTETYPE"), "Rich Text Paper (rtf)");
    click("btnOK");
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(stored("Font Name"), tahoma);
    EXPECT_EQ(stored("Font Size"), "12");
    // The default colour 0x80000008 is stored as a signed 32-bit number: 2147483656 - 4294967296 =
    // -2147483640.
    EXPECT_EQ(stored("Font Color"), "-2147483640");
    EXPECT_EQ(stored("Document Type"), "Rich Text Paper (rtf)");
}

TEST_F(NotesSettings, StoredValuesShownAndBadOnesLeftOut)
{
    store("Font Size", "18");
    store("Font Color", "16711680");
    store("Document Type", "Plain Text Note (txt)");
    store("Font Name", "No Such Font Installed");
    dialog->Load();
    EXPECT_EQ(text("cboFONTSIZETEXT"), "18");
    // The stored 16711680 is 0xFF0000, read back as it stands.
    EXPECT_EQ(swatch(), 16711680);
    EXPECT_EQ(text("cboNOTETYPE"), "Plain Text Note (txt)");
    // A font that is not installed shows as the one drawn in its place, never as no choice.
    const QString used = Fonts::familyUsed("No Such Font Installed");
    ASSERT_FALSE(used.isEmpty());
    EXPECT_EQ(text("cboFONTNAMETEXT"), used);
    click("btnOK");
    EXPECT_EQ(stored("Font Name"), used);

    struct Case { const char* text; qint32 swatch; };
    // Only "255" and the stored default read as given. Text that is not a number, 16777216 (one
    // past 0xFFFFFF), -5 and -2147483000 all fall back to the default.
    const Case colours[] = {{"255", 255}, {"-2147483640", qint32(0x80000008)}, {"red", qint32(0x80000008)},
                            {"16777216", qint32(0x80000008)}, {"-5", qint32(0x80000008)},
                            {"-2147483000", qint32(0x80000008)}};
    for (const Case& c : colours)
        EXPECT_EQ(fnte_SET::StoredColorRead(c.text), c.swatch) << c.text;
}

TEST_F(NotesSettings, ColourDialogSetsTheSwatchAndCancelKeepsIt)
{
    dialog->Load();
    colours << QColor(255, 0, 0);
    click("btnCOLORBAR");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, CommonDialogKind::Color);
    EXPECT_EQ(requests[0].title, "Select Color");
    // Red QColor(255, 0, 0) becomes 255, with red in the low byte.
    EXPECT_EQ(swatch(), 255);
    click("picCOLORBAR");  // cancelled
    EXPECT_EQ(swatch(), 255);
    // The second request opens at the colour already chosen.
    EXPECT_EQ(requests[1].colour, QColor(255, 0, 0));
    colours << QColor(0, 0, 255);
    click("picCOLORBAR");
    click("btnOK");
    // Blue QColor(0, 0, 255) is saved as 0xFF0000, which is 16711680.
    EXPECT_EQ(stored("Font Color"), "16711680");
}

TEST_F(NotesSettings, CancelEscAndCloseWriteNothing)
{
    // Each way closes the dialog after both values were changed, and the store keeps "(none)" for
    // both.
    for (const char* way : {"Esc", "btnCANCEL", "picCLOSE"}) {
        dialog->Load();
        dialog->control<ComboBox>("cboNOTETYPE")->setText("Plain Text Note (txt)");
        dialog->control<ComboBox>("cboFONTSIZETEXT")->setText("20");
        if (QByteArray(way) == "Esc")
            keyIn("cboNOTETYPE", Qt::Key_Escape);
        else
            click(way);
        EXPECT_FALSE(dialog->isLoaded()) << way;
        EXPECT_EQ(stored("Document Type"), "(none)") << way;
        EXPECT_EQ(stored("Font Size"), "(none)") << way;
    }
}

TEST_F(NotesSettings, PlainTextTypeMakesNewNotesPlainAndTheOtherKindRich)
{
    dialog->Load();
    dialog->control<ComboBox>("cboNOTETYPE")->setText("Plain Text Note (txt)");
    keyIn("cboFONTSIZETEXT", Qt::Key_Return);  // Enter saves
    EXPECT_EQ(stored("Document Type"), "Plain Text Note (txt)");
    fnte_IDX* editor = form<fnte_IDX>();
    editor->Load();
    // The editor's first note takes the saved type. A note made with "Alt" takes the other type.
    EXPECT_EQ(editor->currentNote()->DocumentType(), "TXT");
    editor->DocumentNew("Alt");
    EXPECT_EQ(editor->currentNote()->DocumentType(), "RTF");
}
