#include "platform/OptionGroups.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace {

// Marks an option whose ticks keep its group's tab stop.
constexpr char kWatched[] = "optionGroupWatched";

// Whether an option excludes the others of its parent (and not those of a button group).
bool InParentGroup(const QRadioButton* option) {
    return option->autoExclusive() && !option->group() && option->parentWidget();
}

// The options of the group of `option`, in the window's tab order.
std::vector<QRadioButton*> GroupOf(const QRadioButton* option) {
    std::vector<QRadioButton*> options;
    if (!InParentGroup(option)) return options;
    QWidget* window = option->window();
    QWidget* w = window;
    do {
        auto* member = qobject_cast<QRadioButton*>(w);
        if (member && member->parentWidget() == option->parentWidget() && InParentGroup(member))
            options.push_back(member);
        w = w->nextInFocusChain();
    } while (w && w != window);
    return options;
}

// Of the options of a group, only the ticked one takes Tab, or the first while none is ticked.
void SetTabStop(const std::vector<QRadioButton*>& options) {
    if (options.empty()) return;
    QRadioButton* stop = options.front();
    for (QRadioButton* option : options) {
        if (option->isChecked()) stop = option;
    }
    for (QRadioButton* option : options) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// +1 for the keys that go to the next option, -1 for those that go back, 0 for the others.
int Step(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (key.key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

bool MoveInOptionGroup(QObject* receiver, const QKeyEvent& key) {
    auto* option = qobject_cast<QRadioButton*>(receiver);
    const int step = Step(key);
    if (!option || step == 0 || !option->hasFocus()) return false;
    std::vector<QRadioButton*> options = GroupOf(option);
    std::erase_if(options, [option](const QRadioButton* o) {
        return o != option && !(o->isVisible() && o->isEnabled());
    });
    const auto at = std::find(options.begin(), options.end(), option);
    if (at == options.end()) return false;
    const auto count = static_cast<std::ptrdiff_t>(options.size());
    const std::ptrdiff_t index = ((at - options.begin()) + step + count) % count;
    QRadioButton* next = options[static_cast<std::size_t>(index)];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!next->isChecked()) next->click();
    return true;
}

void KeepOptionGroupTabStop(QObject* watched) {
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (!option) return;
    if (!option->property(kWatched).toBool()) {
        option->setProperty(kWatched, true);
        QObject::connect(option, &QAbstractButton::toggled, option,
                         [option] { SetTabStop(GroupOf(option)); });
    }
    SetTabStop(GroupOf(option));
}

void ClearOptionGroup(QRadioButton* option) {
    const std::vector<QRadioButton*> options = GroupOf(option);
    // The ticked option of a group cannot be unticked while it excludes the others.
    for (QRadioButton* member : options) {
        member->setAutoExclusive(false);
        member->setChecked(false);
        member->setAutoExclusive(true);
    }
    SetTabStop(options);
}
