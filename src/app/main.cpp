#include "core/ProgramEnd.h"
#include "core/ProgramIcon.h"
#include "core/ProgramStart.h"
#include "core/StartProblemsShow.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "platform/DisplayConnect.h"
#include "platform/Fonts.h"
#include "platform/PictureRead.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramInstance.h"
#include "platform/RegistryStore.h"
#include "platform/StylePalettes.h"
#include "platform/SystemColors.h"
#include "printing/SpellEngine.h"
#include "printing/SpellWordsExit.h"
#include "printing/cls_PRN.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Before the program's other initialisers run: a termination signal that comes while the
// program loads waits for its own exit instead of killing it half-started.
[[gnu::constructor(101)]] void signalsCatchFirst() { tess::ProgramSignalsCatch(); }

}  // namespace

int main(int argc, char** argv)
{
    QApplication::setApplicationName("Tessarine");
    // One program per profile: a second start hands over to the running one and ends,
    // before anything of the profile is read, written or made. The folders locked are the
    // ones the program writes. A program folder that does not exist yet is made by taking
    // its lock, once this start holds the settings folder's; one that exists is the one
    // used (ProgramFolder::path gives way to another when it cannot be used).
    const QString programFolder = tess::ProgramFolder::chosen();
    tess::ProgramInstance instance({tess::RegistryStore::defaultFolder(),
                                    QFileInfo::exists(programFolder) ? tess::ProgramFolder::path() : programFolder});
    if (!instance.first() && instance.handOver())
        return 0;
    if (!instance.first())
        return 1;

    const std::unique_ptr<QApplication> application = tess::ApplicationConnect(argc, argv);
    QApplication& app = *application;
    // Later starts are answered from here on: during the start only a modal window open
    // then (the first-run wizard) comes forward; the start shows its other windows itself.
    instance.listen();
    instance.serve(tess::ProgramShowAsked);
    // The program ends when its last window unloads, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(tess::ProgramIcon());
    tess::Fonts::registerApplicationFonts();
    tess::SystemColors::applyPalette(app.palette());
    tess::StylePalettesShare();
    tess::PictureReadLimitSet();

    // Signals, the session's end and quitting run the program's own exit.
    tess::ProgramEndWatch();
    // The spell checker first, then the print engine, both for the whole run.
    const auto enginesCreate = [] {
        tess::SpellEngine = new tess::cls_SPL(qApp);
        tess::PrintEngineCreate();
    };
    tess::Main({.enginesCreate = enginesCreate, .themeLoad = tess::ThemeSettingsLoad});
    // Words added to the dictionary that could not be written are asked about at the exit,
    // whether the notes editor is still open (then over it) or was closed before.
    tess::ProgramExitCheckSet([] {
        tess::Form* editor = tess::FormRegistry::existing(QStringLiteral("fnte_IDX"));
        return tess::SpellWordsExitSave(tess::SpellEngine, editor && editor->isLoaded() ? editor : nullptr);
    });
    tess::Form::setProgramStarted(true);
    // What went wrong with the settings file or the program folder is told in a window too.
    tess::StartProblemsShowWatch();
    const int result = tess::ProgramRun();
    tess::FormRegistry::destroyAll();
    return result;
}
