/*
 * Binds class names, as text, to the component types of the managers, screens and dialogs, so that
 * code holding only a name can reach the type. Each entry pairs a template argument with a string
 * that the compiler does not compare, so a misspelled name still builds and shows up only when it
 * is looked up.
 */
#include "ScreenTypes.h"

#include "dialogs/ConfigDialog.h"
#include "dialogs/HintDialog.h"
#include "dialogs/MojiSelectionDialog.h"
#include "dialogs/NetworkDialog.h"
#include "dialogs/OffLineDialog.h"
#include "dialogs/PoraDialog.h"
#include "dialogs/QandADialog.h"
#include "dialogs/QuestionDialog.h"
#include "dialogs/QuestionImageDialog.h"
#include "dialogs/ReviewDialog.h"
#include "dialogs/StartDialog.h"
#include "dialogs/TrapDialog.h"
#include "screens/ClearLayer.h"
#include "screens/ListLayer.h"
#include "screens/MissLayer.h"
#include "screens/NextLayer.h"
#include "screens/PlayLayer.h"
#include "screens/RetryLayer.h"
#include "screens/SectionPreview.h"
#include "screens/StageSelectLayer.h"
#include "screens/TopLayer.h"
#include "screens/TutorialLayer.h"
#include "ui/ComponentRegistry.h"
#include "ui/FadeLayer.h"
#include "ui/Header.h"
#include "ui/IconAnimation.h"
#include "ui/LayerManager.h"
#include "ui/ParticleManager.h"
#include "ui/SpriteAnimation.h"
#include "ui/UIManager.h"

// Has to run before anything asks the registry for one of these names. A new screen or dialog
// needs its include above and a line here.
void RegisterScreenTypes() {
  ComponentRegistry::Register<LayerManager>("LayerManager");
  ComponentRegistry::Register<UIManager>("UIManager");
  ComponentRegistry::Register<ParticleManager>("ParticleManager");
  ComponentRegistry::Register<FadeLayer>("FadeLayer");
  // UIManager looks this component up with the literal "Header", so the two strings must change
  // together.
  ComponentRegistry::Register<Header>("Header");
  ComponentRegistry::Register<IconAnimation>("IconAnimation");
  ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");

  ComponentRegistry::Register<SectionPreview>("SectionPreview");

  ComponentRegistry::Register<TopLayer>("TopLayer");
  ComponentRegistry::Register<TutorialLayer>("TutorialLayer");
  ComponentRegistry::Register<StageSelectLayer>("StageSelectLayer");
  ComponentRegistry::Register<PlayLayer>("PlayLayer");
  ComponentRegistry::Register<ClearLayer>("ClearLayer");
  ComponentRegistry::Register<MissLayer>("MissLayer");
  ComponentRegistry::Register<NextLayer>("NextLayer");
  ComponentRegistry::Register<RetryLayer>("RetryLayer");
  ComponentRegistry::Register<ListLayer>("ListLayer");

  // For dialogs the string is also the name callers use: UIManager::GetDialog passes the dialog's
  // name on as the class name, so "HintDialog" must be spelled alike here, in the scene and at the
  // call.
  ComponentRegistry::Register<ConfigDialog>("ConfigDialog");
  ComponentRegistry::Register<ReviewDialog>("ReviewDialog");
  ComponentRegistry::Register<NetworkDialog>("NetworkDialog");
  ComponentRegistry::Register<OffLineDialog>("OffLineDialog");
  ComponentRegistry::Register<HintDialog>("HintDialog");
  ComponentRegistry::Register<QandADialog>("QandADialog");
  ComponentRegistry::Register<QuestionDialog>("QuestionDialog");
  ComponentRegistry::Register<QuestionImageDialog>("QuestionImageDialog");
  ComponentRegistry::Register<PoraDialog>("PoraDialog");
  ComponentRegistry::Register<StartDialog>("StartDialog");
  ComponentRegistry::Register<MojiSelectionDialog>("MojiSelectionDialog");
  // The trap panel is looked up by this literal too, though through its own object and not the
  // dialog dictionary.
  ComponentRegistry::Register<TrapDialog>("TrapDialog");
}
