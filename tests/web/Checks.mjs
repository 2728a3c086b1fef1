// What a browser check prints as it goes, and how it ends: one line for each check, and for
// an error that stops the checks the error, a screenshot of the page where MERO_FAILURE_SHOT
// names a file, and what the page wrote to its console.
import { writeFileSync } from 'node:fs';

let failures = 0;

export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// `shown`, if given, tells more of the page's state beside the screenshot.
export async function reportError(error, browser, shown) {
  console.log(`FAIL ${error.message}`);
  if (process.env.MERO_FAILURE_SHOT) {
    writeFileSync(process.env.MERO_FAILURE_SHOT, await browser.screenshot());
    if (shown) console.log(JSON.stringify(await shown()));
  }
  console.log(browser.logs.join('\n'));
  failures++;
}

export function exitWithTheOutcome() {
  process.exit(failures === 0 ? 0 : 1);
}
