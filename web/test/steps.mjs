// The steps the browser test plays, the same for the page and for the desktop program: any
// driver with do(command) (one automation command in, its answer out), settle() and
// shot(name) plays them. docs/automation.md describes the commands.
export const LAYERS = 'Canvas/Layers/';
export const DIALOGS = 'Canvas/Dialogs/';
const FULL_SCREEN_ADS = {interstitial: 'AdCanvas/Interstitial', rewarded: 'AdCanvas/Rewarded',
                         house: 'AdManager/AdCanvas/AdImage'};

export async function advance(g, seconds) { return g.do({cmd: 'advance', seconds}); }

export async function exists(g, path) {
  const a = await g.do({cmd: 'find', path});
  return !!(a.exists && a.active);
}

export async function tap(g, path, settleSeconds = 0) {
  const a = await g.do({cmd: 'tap', path});
  if (settleSeconds) await advance(g, settleSeconds);
  return !!a.hit;
}

// The content and the progress are in (the offline dialog, should the download fail, is
// closed, which downloads again).
export async function waitReady(g, attempts = 60) {
  for (let i = 0; i < attempts; ++i) {
    await g.settle();
    await advance(g, 1.0);
    const s = await g.do({cmd: 'state'});
    if (s.LoadDone) return s;
    if ((s.dialogs || []).includes('OffLineDialog')) await tap(g, DIALOGS + 'OffLineDialog/btn_close', 0.5);
  }
  throw new Error('the game did not get ready');
}

// Closes the dialogs and full-screen ads that open over the play screen, as a player would.
export async function closeOverPlay(g, rounds = 6) {
  for (let r = 0; r < rounds; ++r) {
    const s = await g.do({cmd: 'state'});
    let closed = 0;
    for (const ad of s.ads || []) {
      if (ad.visible && FULL_SCREEN_ADS[ad.format]) {
        // An ad view refuses presses in its first half second on screen.
        await advance(g, 0.6);
        await tap(g, FULL_SCREEN_ADS[ad.format] + '/btn_close', 0.6);
        ++closed;
      }
    }
    for (const dialog of [...(s.dialogs || [])].reverse()) {
      for (const button of ['btn_close', 'btn_no', 'btn_ok']) {
        if (await exists(g, DIALOGS + dialog + '/' + button)) {
          await tap(g, DIALOGS + dialog + '/' + button, 0.9);
          ++closed;
          break;
        }
      }
    }
    if (!closed) return;
  }
}

// The cleared screen's next, once its trap pop-up (when one is due) is closed: next is dead
// while the trap is due or open.
async function clearedNext(g) {
  for (let i = 0; i < 4; ++i) {
    if (await exists(g, LAYERS + 'ClearLayer/Trap/btn_close')) await tap(g, LAYERS + 'ClearLayer/Trap/btn_close', 0.6);
    await closeOverPlay(g);
    await tap(g, LAYERS + 'ClearLayer/btn_next', 1.0);
    if ((await g.do({cmd: 'state'})).layer !== 'ClearLayer') return;
    await advance(g, 0.6);
  }
  throw new Error('the cleared screen did not move on');
}

// From a cleared section through its answer screen, as a player goes: the cleared screen's
// next, the answer screen's next, then `seconds` (the warp to the next section).
async function leaveCleared(g, seconds) {
  await advance(g, 1.5);
  await clearedNext(g);
  await closeOverPlay(g);
  await tap(g, LAYERS + 'NextLayer/btn_next', 1.5);
  await advance(g, seconds);
  await closeOverPlay(g);
}

// Case 1 played by taps after its first section: every later section answered right. Returns
// the state after the last one.
export async function playRestOfCase(g, sections) {
  let s = null;
  for (const section of sections) {
    await leaveCleared(g, 7.0);
    await advance(g, 1.0);
    await g.do({cmd: 'tap_picture', x: section.answer_x, y: section.answer_y});
    await advance(g, 1.5);
    s = await g.do({cmd: 'state'});
    if (s.layer !== 'ClearLayer') throw new Error('a section of case 1 was not cleared (screen: ' + s.layer + ')');
  }
  await leaveCleared(g, 3.0);
  await g.shot('case-end');
  return g.do({cmd: 'state'});
}

// From the first start to case 1's first section cleared: the title, the prologue, the
// question, the play screen, a tap on the answer, the cleared screen. Returns the states
// before and after.
export async function playFirstSection(g, section) {
  const fresh = await waitReady(g);
  await advance(g, 3);
  await closeOverPlay(g);
  await advance(g, 1);
  await g.shot('title');
  if (!(await tap(g, LAYERS + 'TopLayer/btn_start', 0.5))) throw new Error('the start button was not hit');
  for (let i = 0; i < 3; ++i) await tap(g, LAYERS + 'TutorialLayer/Button');
  await advance(g, 0.3);
  await tap(g, LAYERS + 'TutorialLayer/Button', 1.4);
  await advance(g, 3.6);
  await closeOverPlay(g);
  await advance(g, 1.0);
  await g.shot('play');
  await g.do({cmd: 'tap_picture', x: section.answer_x, y: section.answer_y});
  await advance(g, 1.5);
  await g.shot('clear');
  const cleared = await g.do({cmd: 'state'});
  return {fresh, cleared};
}
