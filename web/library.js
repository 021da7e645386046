// JavaScript the program links (web/Web.cmake, --js-library): SDL's sound calls emscripten's
// autoResumeAudioContext (which lets the audio context run on the player's first tap, click or
// key: browsers hold a page's sound until then) and dynCall, which emscripten links only when
// some function names them; zk_link_audio_support does, and main calls it.
mergeInto(LibraryManager.library, {
  zk_link_audio_support__deps: ['$autoResumeAudioContext', '$dynCall'],
  zk_link_audio_support: function() {},
});
