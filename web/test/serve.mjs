// The content server over the built site on a free port, for the browser test and the
// browser benchmark. `bytes()` is the sum of the body bytes it has sent (as sent: compressed
// where compressed), from its request log.
import {spawn} from 'node:child_process';
import readline from 'node:readline';

export function startServer(serverBinary, site) {
  return new Promise((resolve, reject) => {
    const proc = spawn(serverBinary, ['--root', site, '--port', '0'], {stdio: ['ignore', 'pipe', 'pipe']});
    let sent = 0;
    readline.createInterface({input: proc.stderr}).on('line', (line) => {
      const m = / (\d+)B \d+ms/.exec(line);
      if (m) sent += Number(m[1]);
    });
    const lines = readline.createInterface({input: proc.stdout});
    lines.once('line', (line) => {
      if (!line.startsWith('listening ')) return reject(new Error('content server: ' + line));
      resolve({proc, base: 'http://' + line.slice('listening '.length), bytes: () => sent});
    });
    proc.once('exit', (code) => reject(new Error('the content server ended with ' + code)));
  });
}
