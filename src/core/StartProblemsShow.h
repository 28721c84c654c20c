#pragma once

namespace tess {

// Shows the problems reported with the program's files and folders (StartProblemReport) in
// the numbered message box (entry kInformationStartProblems), one a line: those of the
// start once the event loop runs and the windows are up, later ones as they come. Each
// problem is shown once. Called once, after the start.
void StartProblemsShowWatch();

// Shows the problems not yet shown at once (the settings written at the program's end).
void StartProblemsShowNow();

}  // namespace tess
