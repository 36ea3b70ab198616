#include "shell/ui/frmSelectTeam.h"

#include <QAction>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/TextBoxes.h"
#include "shell/TeamSelection.h"
#include "shell/ui/FrmMDI.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

frmSelectTeam::frmSelectTeam() : ChildForm(kFormSelectTeam) {
    setWindowTitle("Select Team(s)");
    // The hub of the program: it stays until a command unloads it.
    SetNoCloseBox();
    auto* outer = new QVBoxLayout(this);
    Panel3D3 =
        new QLabel(QString(17, ' ') + "Select Team(s)" + QString(18, ' ') + "Choose Menu Option");
    Panel3D3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D3->setLineWidth(2);
    outer->addWidget(Panel3D3);
    lstSelectTeam = new QListWidget;
    lstSelectTeam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstSelectTeam->setMinimumSize(360, 320);
    outer->addWidget(lstSelectTeam);
    auto* count = new QHBoxLayout;
    Label1 = new QLabel("Teams Selected:");
    lblNumberOfTeams = new QLabel;
    count->addWidget(Label1);
    count->addWidget(lblNumberOfTeams);
    count->addStretch(1);
    outer->addLayout(count);
    connect(lstSelectTeam, &QListWidget::itemSelectionChanged, this,
            [this] { lstSelectTeam_Click(); });
    connect(lstSelectTeam, &QListWidget::itemDoubleClicked, this,
            [this] { lstSelectTeam_DblClick(); });
    // Enter in the list opens the selected team, as a double-click does.
    OnEnterKey(*lstSelectTeam, [this] { lstSelectTeam_DblClick(); });
}

void frmSelectTeam::Form_Load() {
    Shared& v = Vars();
    v.GameEditMode = 'S';
    FillingList = true;
    CenterForm(*this);
    QStringList names;
    for (int team = 1; team <= kTeamCount; ++team)
        names << FromAnsi(TrimRight(v.TeamNames[team]));
    lstSelectTeam->addItems(names);
    if (v.CurrentTeam >= 1 && v.CurrentTeam <= kTeamCount) {
        lstSelectTeam->setCurrentRow(v.CurrentTeam - 1, QItemSelectionModel::NoUpdate);
    }
    FillingList = false;
    v.SelectedTeamCount = 0;
    if (v.FirstTeamSelect) {
        v.FirstTeamSelect = false;
        lstSelectTeam->item(0)->setSelected(true);
        for (int team = 1; team <= kTeamCount; ++team)
            v.TeamSelected[team] = 'N';
    } else {
        // The teams are selected in one step, so that the selection handler runs (and counts the
        // selected items) once, however many teams there are.
        QItemSelection selection;
        const QAbstractItemModel* items = lstSelectTeam->model();
        for (int first = 1; first <= kTeamCount; ++first) {
            if (v.TeamSelected[first] != 'Y') continue;
            int last = first;  // the last of a run of selected teams
            while (last < kTeamCount && v.TeamSelected[last + 1] == 'Y')
                ++last;
            selection.select(items->index(first - 1, 0), items->index(last - 1, 0));
            v.SelectedTeamCount += last - first + 1;
            first = last;
        }
        lstSelectTeam->selectionModel()->select(selection, QItemSelectionModel::Select);
    }
    lblNumberOfTeams->setText(" " + QString::number(v.SelectedTeamCount));
    EnableMenusForTeamCount(v.SelectedTeamCount);
}

std::vector<bool> frmSelectTeam::SelectedItems() const {
    std::vector<bool> items(static_cast<std::size_t>(lstSelectTeam->count()));
    for (int i = 0; i < lstSelectTeam->count(); ++i) {
        items[static_cast<std::size_t>(i)] = lstSelectTeam->item(i)->isSelected();
    }
    return items;
}

int frmSelectTeam::CountSelectedTeams() const {
    if (FillingList) return 0;
    int count = 0;
    for (bool selected : SelectedItems())
        count += selected ? 1 : 0;
    return count;
}

void frmSelectTeam::lstSelectTeam_Click() {
    EnableMenusForTeamCount(CountSelectedTeams());
    lblNumberOfTeams->setText(" " + QString::number(Vars().SelectedTeamCount));
}

void frmSelectTeam::lstSelectTeam_DblClick() {
    // A double-click that leaves no team selected has no team to open.
    if (CountSelectedTeams() == 0) return;
    if (FrmMDI* mdi = FrmMDI::Instance()) mdi->mnuUpdateGames_Click();
}

void frmSelectTeam::Form_Unload(bool&) {
    // Without the team selection no team is chosen: only the commands that need no team stay
    // enabled. (The command that unloads this window sets the menus itself afterwards.)
    SetCommandMenus(0);
}

void frmSelectTeam::EnableMenusForTeamCount(int count) {
    Vars().SelectedTeamCount = count;
    SetCommandMenus(count);
}

void frmSelectTeam::SetCommandMenus(int count) {
    FrmMDI* mdi = FrmMDI::Instance();
    if (!mdi) return;
    // While there is no valid data directory, no team can be opened: the menus are those of none.
    const auto states = CommandMenuStates(Vars().TeamsFileError == 'E' ? 0 : count);
    const auto menus = mdi->CommandMenus();
    for (std::size_t i = 0; i < menus.size(); ++i)
        menus[i]->setEnabled(states[i]);
}
