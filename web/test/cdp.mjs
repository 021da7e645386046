// A small DevTools-protocol client for the browser test and the browser benchmark: it starts
// the system's Chromium headless with the protocol on a pipe (Chromium reads the commands on
// its fd 3 and writes answers and events on fd 4, each JSON message ended by a NUL byte) and
// gives pages the few operations the scripts use: viewport, navigation to the load event,
// evaluation of a function in the page, waiting for a condition, screenshots and a mouse click.
// It needs nothing but Node.js, so the test installs no package of its own.
import {spawn} from 'node:child_process';
import {EventEmitter} from 'node:events';
import fs from 'node:fs';

// Flags that keep a headless run steady: no throttled timers in pages that are not in front,
// no first-run screens, no sound out of the machine (the page's audio still runs).
const QUIET_FLAGS = [
  '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
  '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
  '--disable-renderer-backgrounding', '--disable-extensions', '--disable-sync',
  '--disable-component-update', '--password-store=basic', '--use-mock-keychain',
  '--hide-scrollbars', '--mute-audio',
];

class Connection extends EventEmitter {
  constructor(proc) {
    super();
    this.proc = proc;
    this.nextId = 1;
    this.pending = new Map();
    let buffered = [];
    proc.stdio[4].on('data', (chunk) => {
      let start = 0;
      for (let end = chunk.indexOf(0); end !== -1; end = chunk.indexOf(0, start)) {
        buffered.push(chunk.subarray(start, end));
        this.receive(Buffer.concat(buffered).toString('utf8'));
        buffered = [];
        start = end + 1;
      }
      if (start < chunk.length) buffered.push(chunk.subarray(start));
    });
    proc.once('exit', () => {
      for (const {reject, method} of this.pending.values()) reject(new Error(`the browser ended during ${method}`));
      this.pending.clear();
    });
  }

  receive(text) {
    const message = JSON.parse(text);
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
    } else {
      this.emit(message.sessionId || '', message.method, message.params);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      if (this.proc.exitCode !== null || this.proc.signalCode !== null)
        return reject(new Error(`the browser has ended (${method})`));
      this.pending.set(id, {resolve, reject, method});
      this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }
}

// The text of `fn` called with `args` (values that JSON carries), for Runtime.evaluate.
function callText(fn, args) {
  return `(${fn.toString()})(${args.map((a) => JSON.stringify(a)).join(', ')})`;
}

class Page {
  constructor(connection, targetId, sessionId) {
    this.connection = connection;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.events = new EventEmitter();
    this.loaderId = null;
    connection.on(sessionId, (method, params) => {
      if (method === 'Runtime.consoleAPICalled') {
        const text = params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || a.type)).join(' ');
        this.events.emit('console', {text: () => text});
      } else if (method === 'Runtime.exceptionThrown') {
        const d = params.exceptionDetails;
        this.events.emit('pageerror', new Error((d.exception && d.exception.description) || d.text));
      } else if (method === 'Page.lifecycleEvent' && params.frameId === targetId) {
        this.events.emit('lifecycle', params);
      }
    });
  }

  static async open(connection) {
    const {targetId} = await connection.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await connection.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(connection, targetId, sessionId);
    await page.send('Page.enable');
    await page.send('Page.setLifecycleEventsEnabled', {enabled: true});
    await page.send('Runtime.enable');
    return page;
  }

  send(method, params = {}) { return this.connection.send(method, params, this.sessionId); }

  on(name, listener) { this.events.on(name, listener); }

  setViewport({width, height, deviceScaleFactor = 1}) {
    return this.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor, mobile: false});
  }

  // Resolves on the main frame's load event of a document other than `oldLoader`'s (the one
  // `loaderId()` names once known).
  loadOf(loaderId, oldLoader, timeout) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.events.off('lifecycle', onEvent);
        reject(new Error(`no load event within ${timeout} ms`));
      }, timeout);
      const onEvent = (e) => {
        const wanted = loaderId() ? e.loaderId === loaderId() : e.loaderId !== oldLoader;
        if (e.name !== 'load' || !wanted) return;
        clearTimeout(timer);
        this.events.off('lifecycle', onEvent);
        this.loaderId = e.loaderId;
        resolve();
      };
      this.events.on('lifecycle', onEvent);
    });
  }

  async goto(url, {timeout = 120000} = {}) {
    let loader = null;
    const loaded = this.loadOf(() => loader, this.loaderId, timeout);
    const r = await this.send('Page.navigate', {url});
    if (r.errorText) throw new Error(`navigation to ${url}: ${r.errorText}`);
    loader = r.loaderId;
    await loaded;
  }

  async reload({timeout = 120000} = {}) {
    const loaded = this.loadOf(() => null, this.loaderId, timeout);
    await this.send('Page.reload');
    await loaded;
  }

  // The value (as JSON carries it) of fn(...args) run in the page, awaited when a promise.
  async evaluate(fn, ...args) {
    const r = await this.send('Runtime.evaluate', {expression: callText(fn, args), awaitPromise: true,
                                                   returnByValue: true, userGesture: false});
    if (r.exceptionDetails) {
      const d = r.exceptionDetails;
      throw new Error('in the page: ' + ((d.exception && d.exception.description) || d.text));
    }
    return r.result.value;
  }

  // Waits until fn() is true in the page, checked every 50 ms or on every animation frame
  // (polling: 'raf'); throws when `timeout` ms pass first. A check that fails because the
  // page was replaced meanwhile is tried again.
  async waitForFunction(fn, {timeout = 30000, polling = 50} = {}) {
    const deadline = Date.now() + timeout;
    const watch = (test, raf, interval, left) => new Promise((resolve) => {
      const end = performance.now() + left;
      const step = () => {
        let ok = false;
        try { ok = !!test(); } catch (e) { ok = false; }
        if (ok || performance.now() > end) return resolve(ok);
        if (raf) requestAnimationFrame(step); else setTimeout(step, interval);
      };
      step();
    });
    for (;;) {
      const left = deadline - Date.now();
      if (left <= 0) break;
      try {
        const expression = `(${watch.toString()})(${fn.toString()}, ${polling === 'raf'}, ${Number(polling) || 50}, ${left})`;
        const r = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
        if (!r.exceptionDetails && r.result.value) return;
        if (!r.exceptionDetails) break;
      } catch (e) {
        if (/ended/.test(e.message)) throw e;
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`waiting for ${fn.toString()} timed out after ${timeout} ms`);
  }

  // A PNG of the viewport, or of `clip` (CSS pixels at the page's density), written to `path`.
  async screenshot({path, clip} = {}) {
    const params = {format: 'png'};
    if (clip) params.clip = {...clip, scale: 1};
    const {data} = await this.send('Page.captureScreenshot', params);
    const png = Buffer.from(data, 'base64');
    if (path) fs.writeFileSync(path, png);
    return png;
  }

  // A left click at (x, y) in CSS pixels, as a mouse gives it: move, press, release.
  async click(x, y) {
    await this.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
    await this.send('Input.dispatchMouseEvent', {type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1});
    await this.send('Input.dispatchMouseEvent', {type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1});
  }

  close() { return this.connection.send('Target.closeTarget', {targetId: this.targetId}); }
}

// Starts Chromium headless on a profile folder of the caller's; `args` are added to the flags.
export async function launch({executablePath = process.env.ZK_CHROMIUM || '/usr/bin/chromium',
                              userDataDir, args = []} = {}) {
  const proc = spawn(executablePath, ['--headless=new', '--remote-debugging-pipe', `--user-data-dir=${userDataDir}`,
                                      ...QUIET_FLAGS, ...args, 'about:blank'],
                     {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  let errors = '';
  proc.stderr.on('data', (chunk) => { errors = (errors + chunk.toString()).slice(-4000); });
  const connection = new Connection(proc);
  const started = new Promise((resolve, reject) => {
    proc.once('error', reject);
    proc.once('exit', (code) => reject(new Error(`the browser ended at its start (${code}): ${errors}`)));
    connection.send('Browser.getVersion').then(resolve, reject);
  });
  await started;
  return {
    newPage: () => Page.open(connection),
    close: async () => {
      if (proc.exitCode !== null || proc.signalCode !== null) return;
      const ended = new Promise((resolve) => proc.once('exit', resolve));
      connection.send('Browser.close').catch(() => {});
      const timer = setTimeout(() => proc.kill('SIGKILL'), 5000);
      await ended;
      clearTimeout(timer);
    },
  };
}
