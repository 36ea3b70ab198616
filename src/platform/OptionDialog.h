#pragma once

// Shows an option dialog modally. A dialog tells it was cancelled by setting
// DialogCancelled to 'Y'; true unless it did.

#include <QWidget>

#include "store/Shared.h"

template <class Dialog>
bool ShowOptionDialog(QWidget* parent) {
    Shared& v = Vars();
    v.DialogCancelled = 'N';
    Dialog dialog(parent);
    dialog.ShowModal();
    return v.DialogCancelled != 'Y';
}
