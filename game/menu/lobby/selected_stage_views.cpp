/*
 * Ties the views to StageSaver's event, which passes the new stage straight to ShowStage.
 */
#include "game/menu/lobby/selected_stage_views.h"

#include "game/menu/stages/stage_saver.h"

namespace Prototypes::MainMenu {

void SelectedStageView::OnEnable() {
  // Changes made while disabled raised no call here, so the current stage is read first.
  ShowStage(StageSaver::GetSelectedStageType());
  StageSaver::OnSelectedStageChanged.Add(this, &SelectedStageView::ShowStage);
}

void SelectedStageView::OnDisable() { StageSaver::OnSelectedStageChanged.Remove(this); }

void CurrentStageNameSetter::ShowStage(StageType _stage) { text->SetText(StageSaver::GetStageName(_stage)); }

}  // namespace Prototypes::MainMenu
