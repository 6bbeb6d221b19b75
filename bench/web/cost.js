// What the web version costs in Debian's Chromium, headless, served from 127.0.0.1:
//  - a question: the time the program's handler of the Enter that brings the next question
//    takes (its pictures decoded and placed; painting follows in the next frame), set beside
//    libjpeg alone decoding the same pictures in the browser (JpegAlone.c), as a ratio;
//  - start-up to first paint: from the page's start to Qt's first drawing on its canvas, for
//    the quiz (panels) and for a minimal Qt program (MinimalQt.cpp).
// Prints its figures; it never fails on them.
// Usage: node bench/web/cost.js [ROUNDS]   after scripts/build-web.sh --bench
"use strict";

const { serveAndBrowse } = require("../../tests/web/browser");
const path = require("path");

const rounds = Number(process.argv[2] || 5);
const folder = process.env.ZRNOVKA_WEB_BUILD_DIR || path.join(__dirname, "..", "..", "build-web");
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Records when Qt first draws on a canvas (its compositor blits each window with WebGL).
function watchFirstDraw() {
  window.firstDraw = null;
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext])
    for (const draw of ["drawArrays", "drawElements"]) {
      const original = context.prototype[draw];
      context.prototype[draw] = function (...args) {
        if (window.firstDraw === null)
          window.firstDraw = performance.now();
        return original.apply(this, args);
      };
    }
}

// Times every Enter's handling: the window's listeners run first (capture) and last (bubble)
// around the ones Qt has on its canvas.
function timeEnter() {
  window.enterTimes = [];
  let pressed = 0;
  window.addEventListener("keydown", event => { if (event.key === "Enter") pressed = performance.now(); }, true);
  window.addEventListener("keydown", event => {
    if (event.key === "Enter")
      window.enterTimes.push(performance.now() - pressed);
  }, false);
}

async function firstPaint(browser, page) {
  const times = [];
  for (let round = 0; round < rounds; ++round) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } }); // nothing cached
    const tab = await context.newPage();
    await tab.addInitScript(watchFirstDraw);
    await tab.goto(`${baseUrl}/${page}`);
    await tab.waitForFunction(() => window.firstDraw !== null, null, { timeout: 60000 });
    times.push(await tab.evaluate(() => window.firstDraw));
    await context.close();
  }
  return times;
}

let baseUrl;

async function main() {
  const served = await serveAndBrowse(folder, 19000 + (process.pid % 1000));
  baseUrl = served.baseUrl;
  const browser = served.browser;
  try {
    const quiz = await firstPaint(browser, "zrnovka-web/panels.html");
    const minimal = await firstPaint(browser, "web-bench/minimal-qt.html");
    console.log(`start-up to first paint, median of ${rounds} (nothing cached): quiz (panels) ` +
                `${median(quiz).toFixed(0)} ms, minimal Qt ${median(minimal).toFixed(0)} ms, ` +
                `ratio ${(median(quiz) / median(minimal)).toFixed(2)}`);

    const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
    await page.addInitScript(timeEnter);
    await page.goto(`${baseUrl}/zrnovka-web/panels.html`);
    await page.waitForFunction(() => window.zrnovkaProgram !== undefined, null, { timeout: 60000 });
    await sleep(1000);
    await page.keyboard.press("Enter"); // the start page's OK: the first question
    await sleep(1000);
    const questions = 20 * rounds;
    for (let press = 0; press < 2 * questions; ++press) {
      await page.keyboard.press("Enter"); // the answer (empty), then the next question
      await sleep(150);
    }
    const times = (await page.evaluate(() => window.enterTimes)).slice(1);
    const answers = times.filter((_, index) => index % 2 === 0);
    const next = times.filter((_, index) => index % 2 === 1);

    const alone = await browser.newPage();
    const line = new Promise(resolve => alone.on("console", message => {
      if (message.text().startsWith("libjpeg alone"))
        resolve(message.text());
    }));
    await alone.goto(`${baseUrl}/web-bench/jpeg-alone.html`);
    const printed = await line;
    const floor = Number(/([0-9.]+) ms a question/.exec(printed)[1]);
    console.log(printed);
    console.log(`the program: ${median(next).toFixed(3)} ms for Enter bringing the next question, ` +
                `${median(answers).toFixed(3)} ms for Enter answering (medians of ${next.length})`);
    console.log(`a question, ours / libjpeg alone: ${(median(next) / floor).toFixed(2)}`);
  } finally {
    await served.close();
  }
}

main().catch(error => {
  console.error(error);
  process.exit(1);
});
