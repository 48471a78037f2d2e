#pragma once

// The daily run's progress bar as the completion side sees it: after each solved daily puzzle the
// bar moves one step. The panel that draws it is a screen, above the board.
class DailyProgressBar {
public:
    virtual void SetLoadingBar() = 0;

protected:
    ~DailyProgressBar() = default;
};
