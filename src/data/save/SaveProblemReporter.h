#pragma once
// Where the saved data tells the player that progress cannot be saved or read: the screen shell
// shows a notice in the player's language. GameWiring installs it with UserDataManager.
enum class SaveProblem {
    CannotSave,        // a save did not reach the store (read-only folder, full disk)
    RecordUnreadable,  // the stored record could not be read: kept aside, an earlier save or a new player
    NotKept,           // no store could be opened: this run plays from memory and keeps nothing
};

class SaveProblemReporter {
public:
    virtual ~SaveProblemReporter() = default;
    virtual void TellSaveProblem(SaveProblem problem) = 0;
};
