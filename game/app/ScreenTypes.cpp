/*
 * Ties the type and method names used in the scene files to the C++ classes behind them. A type is
 * registered under its name, with a reader function where fields are to be copied from the file
 * into the object; methods are registered under a class name and a method name, so that a layout
 * can bind to them. It keeps no state of its own and only fills the component registry.
 * BuildGameScene runs it before loading the main scene, because the loader depends on these names.
 */
#include "game/app/ScreenTypes.h"

#include "engine/resources/Resources.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/FieldReader.h"
#include "game/app/ResourceSetter.h"
#include "game/core/GameManager.h"
#include "game/dialogs/ConfigDialog.h"
#include "game/dialogs/HintDialog.h"
#include "game/dialogs/MojiSelectionDialog.h"
#include "game/dialogs/NetworkDialog.h"
#include "game/dialogs/OffLineDialog.h"
#include "game/dialogs/PoraDialog.h"
#include "game/dialogs/QandADialog.h"
#include "game/dialogs/QuestionDialog.h"
#include "game/dialogs/QuestionImageDialog.h"
#include "game/dialogs/EndingDialog.h"
#include "game/ui/AdFrame.h"
#include "game/dialogs/ReviewDialog.h"
#include "game/dialogs/StartDialog.h"
#include "game/dialogs/TrapDialog.h"
#include "game/screens/ClearLayer.h"
#include "game/screens/IllustLayer.h"
#include "game/screens/ListLayer.h"
#include "game/screens/MissLayer.h"
#include "game/screens/NextLayer.h"
#include "game/screens/PlayLayer.h"
#include "game/screens/PlayTitleLayer.h"
#include "game/screens/RetryLayer.h"
#include "game/screens/SectionPreview.h"
#include "game/screens/StageSelectLayer.h"
#include "game/screens/TopLayer.h"
#include "game/screens/TutorialLayer.h"
#include "game/screens/WordController.h"
#include "game/ui/ButtonSound.h"
#include "game/ui/FadeLayer.h"
#include "game/ui/Header.h"
#include "game/ui/IconAnimation.h"
#include "game/ui/KZ_Button.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/UIManager.h"

void RegisterScreenTypes() {
  // The reader receives the object as a plain Component and casts it without a check, so the type
  // in the cast has to be the one registered on the same line.
  ComponentRegistry::Register<GameManager>("GameManager", [](Component& c, FieldReader& f) {
    auto& game = static_cast<GameManager&>(c);
    // BuildGameScene sets these three switches and the questionnaire text by hand when the scene
    // has no GameManager. A field added here needs a value there too.
    f.Read("isDebugMode", game.isDebugMode);
    f.Read("isVivration", game.isVivration);
    f.Read("useTutorial", game.useTutorial);
    // The questionnaire is a text asset: the field names it, the manager keeps its text.
    std::string asset;
    // The field holds the asset's name, so it is read into a local string first and not into
    // game.QandAData, which is to hold the text itself.
    f.Read("QandAData", asset);
    // No name means no questionnaire, and the manager's text stays as it was. This return leaves
    // the whole reader, so a field read after this point would be skipped for such a scene.
    if (asset.empty()) return;
    // A name that leads to no asset is reported as a failure of this field, with the name in the
    // message. The fallback in BuildGameScene, by contrast, passes over an absent text silently.
    if (auto text = Resources::LoadText(asset))
      game.QandAData = *text;
    else
      f.Fail("QandAData", "no text asset \"" + asset + "\"");
  });
  // The hidden unlock control of the title screen is bound to it in the layout.
  ComponentRegistry::RegisterMethod("GameManager", "SetDebugMode",
                                    [](Component& c) { static_cast<GameManager&>(c).SetDebugMode(); });
  // BuildGameScene searches for the layer, dialog and particle managers after the load and creates
  // the ones the scene did not place, so a scene file may leave them out.
  ComponentRegistry::Register<LayerManager>("LayerManager");
  ComponentRegistry::Register<UIManager>("UIManager");
  ComponentRegistry::Register<ParticleManager>("ParticleManager");
  ComponentRegistry::Register<FadeLayer>("FadeLayer");
  ComponentRegistry::Register<Header>("Header");
  ComponentRegistry::Register<IconAnimation>("IconAnimation");
  ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
  ComponentRegistry::Register<KZ_Button>("KZ_Button");
  // Apart from GameManager, this is the one type here with a reader function: the sound to play is
  // chosen per button in the scene.
  ComponentRegistry::Register<ButtonSound>("ButtonSound", [](Component& c, FieldReader& f) {
    f.Read("soundId", static_cast<ButtonSound&>(c).soundId);
  });
  // No reader is passed, although this type has many fields: the class implements LoadLayoutFields
  // and reads them itself.
  ComponentRegistry::Register<ResourceSetter>("ResourceSetter");

  ComponentRegistry::Register<SectionPreview>("SectionPreview");

  // The screens are registered without a reader function. One that needs values from the scene has
  // to be given a reader here or read them itself, as ResourceSetter does.
  ComponentRegistry::Register<TopLayer>("TopLayer");
  ComponentRegistry::Register<TutorialLayer>("TutorialLayer");
  ComponentRegistry::Register<StageSelectLayer>("StageSelectLayer");
  ComponentRegistry::Register<PlayLayer>("PlayLayer");
  ComponentRegistry::Register<ClearLayer>("ClearLayer");
  ComponentRegistry::Register<MissLayer>("MissLayer");
  ComponentRegistry::Register<NextLayer>("NextLayer");
  ComponentRegistry::Register<RetryLayer>("RetryLayer");
  ComponentRegistry::Register<ListLayer>("ListLayer");
  ComponentRegistry::Register<PlayTitleLayer>("PlayTitleLayer");
  ComponentRegistry::Register<IllustLayer>("IllustLayer");
  // Both the answer slots and the selectable tiles of the play screen carry this component, so its
  // two tap methods are registered under one class name.
  ComponentRegistry::Register<WordController>("WordController");
  // The play screen's layout bindings: taps on the illustration and on the debug overlay,
  // the word panel's preparation for each section, taps on tiles and slots.
  using Reg = ComponentRegistry;
  // In each of these lines the class name in quotes and the type in the cast have to agree. The
  // cast is unchecked, so a mismatch would compile and then call the method on an object of the
  // wrong type.
  Reg::RegisterMethod("PlayLayer", "OnClickStageImage", [](Component& c) { static_cast<PlayLayer&>(c).OnClickStageImage(); });
  Reg::RegisterMethod("PlayLayer", "OnClickAnswer", [](Component& c) { static_cast<PlayLayer&>(c).OnClickAnswer(); });
  // The quoted name is what a layout refers to. The C++ method can be renamed freely, but this
  // string has to change together with the layouts that bind it.
  Reg::RegisterMethod("PlayLayer", "ChackMojiire", [](Component& c) { static_cast<PlayLayer&>(c).ChackMojiire(); });
  Reg::RegisterMethod("WordController", "SelectEvent", [](Component& c) { static_cast<WordController&>(c).SelectEvent(); });
  Reg::RegisterMethod("WordController", "AnswerEvent", [](Component& c) { static_cast<WordController&>(c).AnswerEvent(); });

  // AdFrame and the dialogs are registered by type alone. A new dialog class needs its own line
  // here before a scene file can place it by name.
  ComponentRegistry::Register<AdFrame>("AdFrame");
  ComponentRegistry::Register<ConfigDialog>("ConfigDialog");
  ComponentRegistry::Register<ReviewDialog>("ReviewDialog");
  ComponentRegistry::Register<EndingDialog>("EndingDialog");
  ComponentRegistry::Register<NetworkDialog>("NetworkDialog");
  // The name is written with a capital L, unlike the _offlineUI set of the skin table, and scene
  // files need this exact spelling.
  ComponentRegistry::Register<OffLineDialog>("OffLineDialog");
  ComponentRegistry::Register<HintDialog>("HintDialog");
  ComponentRegistry::Register<QandADialog>("QandADialog");
  ComponentRegistry::Register<QuestionDialog>("QuestionDialog");
  ComponentRegistry::Register<QuestionImageDialog>("QuestionImageDialog");
  ComponentRegistry::Register<PoraDialog>("PoraDialog");
  ComponentRegistry::Register<StartDialog>("StartDialog");
  ComponentRegistry::Register<MojiSelectionDialog>("MojiSelectionDialog");
  ComponentRegistry::Register<TrapDialog>("TrapDialog");
}
