// Plays the web version (scripts/build-web.sh) in Debian's Chromium, served as static files
// on 127.0.0.1, as a class gets it from its school's web space. The scenarios:
//   start-page       the index page links the three looks; each look's start page is drawn
//                    as its Linux reference outside the text;
//   game-LOOK        a whole game by Enter in each look, its windows held against the Linux
//                    references; then "Znovu" and the advanced difficulty bring the text box;
//   missing-picture  a picture gone at a question: an error box, and the game goes on;
//   stale-keys       keys typed while the page is frozen are dropped, not answered with;
//   typing           the first seed named by type-ahead in the list, then typed with its Czech
//                    letters into the advanced difficulty's text box: both answers are right;
//   narrow-page      a page smaller than the windows shows them whole, scaled down, and a
//                    click finds the button under the pointer;
//   set-files        every file the page's obr.txt lists is in the program's file system,
//                    byte for byte as served in obr/ (the page loads them from obr.dat).
// Usage: node run.js SITE LINUX-BUILD SHOTS [SCENARIO...]
//   SITE         build-web/zrnovka-web
//   LINUX-BUILD  a Linux build folder, for its e2e_look_geometry
//   SHOTS        where the pictures of the windows go, for a person to look at
"use strict";

const { serveAndBrowse } = require("./browser");
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");

const [site, linuxBuild, shots, ...chosen] = process.argv.slice(2);
if (!site || !linuxBuild || !shots) {
  console.error("Usage: node run.js SITE LINUX-BUILD SHOTS [SCENARIO...]");
  process.exit(2);
}
const references = path.join(__dirname, "..", "windows", "reference");
const outsideText = path.join(__dirname, "..", "outside_text.sh");
const geometryTool = path.join(linuxBuild, "tests", "e2e", "e2e_look_geometry");
// Qt's smooth scaling (the looks' stretched pictures) has x86 SIMD routines on Linux and a
// plain one on the web, which rounds some colours one step apart.
const sameColour = "0.5%";
const waitLimit = Number(process.env.WAIT_LIMIT || 30) * 1000;
fs.mkdirSync(shots, { recursive: true });
const work = fs.mkdtempSync(path.join(shots, "work-"));

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
let scenario = "";
const log = text => console.log(`[${new Date().toISOString().slice(11, 23)} ${scenario}] ${text}`);
class Failure extends Error {}
const fail = text => { throw new Failure(text); };

// The sizes and points of a look's windows, and where each may show text, from its definitions.
function lookGeometry(look) {
  const geometry = {};
  for (const line of execFileSync(geometryTool, [look], { encoding: "utf8" }).split("\n")) {
    const match = /^(\w+)=(.*)$/.exec(line);
    if (match)
      geometry[match[1]] = match[2].replace(/'/g, "");
  }
  const pair = (text, separator) => text.split(separator).map(Number);
  for (const window of ["start", "quiz"])
    fs.writeFileSync(path.join(work, `${look}-${window}-text`), execFileSync(geometryTool, [look, window]));
  return {
    look,
    start: pair(geometry.START_SIZE, "x"),
    quiz: pair(geometry.QUIZ_SIZE, "x"),
    point: name => (geometry[name] ? pair(geometry[name], " ") : null),
  };
}

// The page of one look, its program started.
async function openLook(browser, look) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
  page.on("pageerror", error => log(`page error: ${error.message}`));
  page.on("console", message => {
    if (message.type() === "error" && !/favicon|deprecated/.test(message.text()))
      log(`console: ${message.text()}`);
  });
  await page.goto(`${baseUrl}/${look}.html`);
  await page.waitForFunction(() => window.zrnovkaProgram !== undefined, null, { timeout: waitLimit });
  return page;
}

// Where a window's client area of that size is on the page: the window is placed in the
// middle of the screen (the canvas), its frame, which Qt draws, around it.
async function clientArea(page, [width, height]) {
  const { asked, screen } = await page.evaluate(() => ({
    asked: window.zrnovkaRoomAsked,
    screen: [document.getElementById("screen").clientWidth, document.getElementById("screen").clientHeight],
  }));
  const outer = asked.find(room => room.width >= width && (room.width - width) % 2 === 0 && room.width - width <= 40 &&
                                   room.height > height);
  if (!outer)
    fail(`the program asked no room for a window of ${width}x${height}`);
  const border = (outer.width - width) / 2;
  const top = outer.height - height - border;
  return {
    x: Math.max(0, Math.floor((screen[0] - outer.width) / 2)) + border,
    y: Math.max(0, Math.floor((screen[1] - outer.height) / 2)) + top,
    width,
    height,
  };
}

async function shot(page, area, file) {
  await page.screenshot({ path: file, clip: area });
  return file;
}

function differingPixels(first, second) {
  try {
    execFileSync("compare", ["-metric", "AE", first, second, "null:"], { stdio: ["ignore", "ignore", "pipe"] });
    return 0;
  } catch (error) {
    return Number(String(error.stderr).trim().split(/\s/)[0]);
  }
}

// Waits until the area has stopped changing: a load, a repaint are over.
async function waitStill(page, area) {
  const deadline = Date.now() + waitLimit;
  let before = await shot(page, area, path.join(work, "before.png"));
  for (;;) {
    await sleep(300);
    const now = await shot(page, area, path.join(work, "now.png"));
    if (differingPixels(before, now) === 0)
      return;
    if (Date.now() > deadline)
      fail(`the window kept changing for ${waitLimit / 1000} s`);
    fs.renameSync(now, before);
  }
}

// The window's client area against the Linux reference NAME, outside the text; a window
// still painting is looked at again until it matches or the wait runs out.
async function compareWithReference(page, area, name, textPlaces) {
  const reference = path.join(references, `${name}.png`);
  const picture = path.join(shots, `web-${name}.client.png`);
  const deadline = Date.now() + waitLimit;
  let all, outside;
  for (;;) {
    await shot(page, area, picture);
    [all, outside] = execFileSync(outsideText, [picture, reference, textPlaces, path.join(shots, `web-${name}`), sameColour],
                                  { encoding: "utf8" }).trim().split(" ").map(Number);
    if (outside === 0 || Date.now() > deadline)
      break;
    await sleep(200);
  }
  log(`${name}: ${all} of ${area.width * area.height} pixels differ from the Linux reference, ${outside} of them outside the text`);
  if (outside !== 0)
    fail(`${name} differs from the Linux reference outside the text (see ${shots}/web-${name}.outside-diff.png)`);
}

// Whether the area matches the reference outside the text, at once.
function matchesReference(picture, name, textPlaces) {
  const reference = path.join(references, `${name}.png`);
  const [, outside] = execFileSync(outsideText, [picture, reference, textPlaces, path.join(work, "probe"), sameColour],
                                   { encoding: "utf8" }).trim().split(" ").map(Number);
  return outside === 0;
}

async function click(page, area, [x, y]) {
  await page.mouse.click(area.x + x, area.y + y);
}

// The part of an area with that size around a point of it.
function around(area, [x, y], [width, height]) {
  return { x: area.x + x - width / 2, y: area.y + y - height / 2, width, height };
}

// The panels look's first question, its button's caption while it stands unanswered.
async function firstQuestion(browser) {
  const geometry = lookGeometry("panels");
  const page = await openLook(browser, "panels");
  await waitStill(page, await clientArea(page, geometry.start));
  await page.keyboard.press("Enter");
  const quiz = await clientArea(page, geometry.quiz);
  await waitStill(page, quiz);
  const button = around(quiz, geometry.point("AT_CONFIRM"), [40, 12]);
  const unanswered = await shot(page, button, path.join(work, "unanswered.png"));
  return { page, quiz, button, unanswered };
}

// Fails unless the two pictures are the same (or, with same false, unless they differ).
function expectPictures(first, second, same, failure) {
  if ((differingPixels(first, second) === 0) !== same)
    fail(failure);
}

// Types text as a keyboard would, one key a character, Czech letters too (Playwright would
// insert those as text, which Qt's wasm platform does not take).
async function typeKeys(page, text) {
  const devtools = await page.context().newCDPSession(page);
  for (const character of text) {
    await devtools.send("Input.dispatchKeyEvent", { type: "keyDown", key: character, text: character });
    await devtools.send("Input.dispatchKeyEvent", { type: "keyUp", key: character });
  }
  await devtools.detach();
}

// The reference's piece of the third picture box of the look's first seed, where each seed
// has its own picture, and the same piece of the quiz window.
function firstSeedPatch(look, geometry, quiz) {
  const slot3 = geometry.point("AT_SLOT3");
  const firstSeed = path.join(work, `${look}-first-seed.png`);
  execFileSync("convert", [path.join(references, `${look}-quiz-question-list.png`), "-crop",
                           `40x40+${slot3[0] - 20}+${slot3[1] - 20}`, "+repage", firstSeed]);
  return { firstSeed, seedPatch: around(quiz, slot3, [40, 40]) };
}

// Answers every question wrongly (empty) until the first seed's shows; it shows once a game.
async function untilFirstSeed(page, look, geometry, quiz) {
  const { firstSeed, seedPatch } = firstSeedPatch(look, geometry, quiz);
  for (let question = 0; question < 200; ++question) {
    await waitStill(page, quiz);
    if (differingPixels(await shot(page, seedPatch, path.join(work, "patch.png")), firstSeed) === 0)
      return seedPatch;
    await page.keyboard.press("Enter");
    await waitStill(page, quiz);
    await page.keyboard.press("Enter");
  }
  fail("the first seed's question never showed");
}

const scenarios = {
  async "start-page"(browser) {
    const page = await browser.newPage();
    await page.goto(`${baseUrl}/index.html`);
    const links = await page.$$eval("a", anchors => anchors.map(anchor => anchor.getAttribute("href")));
    const looks = execFileSync(geometryTool, { encoding: "utf8" }).trim().split("\n");
    for (const look of looks)
      if (!links.includes(`${look}.html`))
        fail(`the index page does not link ${look}.html`);
    if ((await page.getAttribute("html", "lang")) !== "cs")
      fail("the index page is not in Czech");
    await page.screenshot({ path: path.join(shots, "web-index.png") });
    await page.close();
    for (const look of looks) {
      const geometry = lookGeometry(look);
      const lookPage = await openLook(browser, look);
      const start = await clientArea(lookPage, geometry.start);
      await compareWithReference(lookPage, start, `${look}-start-difficulty`, path.join(work, `${look}-start-text`));
      await lookPage.screenshot({ path: path.join(shots, `web-${look}-start.png`) });
      await lookPage.close();
    }
    log(`the index page links ${looks.join(", ")}; each start page matches its reference`);
  },

  async "set-files"(browser) {
    const page = await openLook(browser, "panels");
    const { listed, differing } = await page.evaluate(async () => {
      const names = (await (await fetch("obr.txt")).text()).split("\n").map(line => line.split(" ")[0])
        .filter(name => name !== "");
      const differing = [];
      for (const name of names) {
        const served = new Uint8Array(await (await fetch(name)).arrayBuffer());
        const loaded = window.zrnovkaProgram.FS.analyzePath(`/${name}`).exists
          ? window.zrnovkaProgram.FS.readFile(`/${name}`) : new Uint8Array(0);
        if (served.length !== loaded.length || served.some((byte, i) => byte !== loaded[i]))
          differing.push(name);
      }
      return { listed: names.length, differing };
    });
    if (listed === 0)
      fail("obr.txt lists no files");
    if (differing.length > 0)
      fail(`the program does not have these files as served: ${differing.join(", ")}`);
    log(`the program has all ${listed} files of the set as served`);
    await page.close();
  },

  async "missing-picture"(browser) {
    const { page, quiz, button, unanswered } = await firstQuestion(browser);
    // Every picture of the set gone: the next question cannot show its seed.
    await page.evaluate(() => {
      const fileSystem = window.zrnovkaProgram.FS;
      const remove = folder => {
        for (const name of fileSystem.readdir(folder).filter(name => name !== "." && name !== "..")) {
          const entry = `${folder}/${name}`;
          if (fileSystem.isDir(fileSystem.stat(entry).mode))
            remove(entry);
          else
            fileSystem.unlink(entry);
        }
      };
      remove("/obr");
    });
    await page.keyboard.press("Enter"); // an empty answer needs no picture: the correction
    await waitStill(page, quiz);
    const screen = { x: 0, y: 0, width: 1024, height: 768 };
    const beforeBox = await shot(page, screen, path.join(work, "before-box.png"));
    await page.keyboard.press("Enter"); // the next question: its pictures are missing
    await sleep(1000);
    const withBox = await shot(page, screen, path.join(shots, "web-panels-missing-picture.png"));
    expectPictures(beforeBox, withBox, false, "nothing came up when the next question's pictures were missing");
    // The box is modal: Enter closes it and reaches no other window.
    await page.keyboard.press("Enter");
    await waitStill(page, quiz);
    const afterBox = await shot(page, screen, path.join(work, "after-box.png"));
    expectPictures(withBox, afterBox, false, "Enter did not close the error box");
    expectPictures(unanswered, await shot(page, button, path.join(work, "question2.png")), true,
                   "after the error box the second question does not stand unanswered (the button no longer says OK)");
    await page.keyboard.press("Enter");
    await waitStill(page, quiz);
    expectPictures(unanswered, await shot(page, button, path.join(work, "correction2.png")), false,
                   "the second question was not answered after the error box");
    log("an error box at the second question, then the game went on");
    await page.close();
  },

  async typing(browser) {
    const geometry = lookGeometry("panels");
    for (const [difficulty, input, keys] of [["beginner", "AT_LIST", "Bob k"], ["advanced", "AT_EDIT", "Bob koňský"]]) {
      const page = await openLook(browser, "panels");
      const start = await clientArea(page, geometry.start);
      await waitStill(page, start);
      if (difficulty === "advanced")
        await click(page, start, geometry.point("AT_RADIO2"));
      await page.keyboard.press("Enter");
      const quiz = await clientArea(page, geometry.quiz);
      await waitStill(page, quiz);
      const button = around(quiz, geometry.point("AT_CONFIRM"), [40, 12]);
      const unanswered = await shot(page, button, path.join(work, "unanswered.png"));
      const seedPatch = await untilFirstSeed(page, "panels", geometry, quiz);
      const firstSeed = await shot(page, seedPatch, path.join(work, "first-seed-shown.png"));
      // Into the input from the confirm button, which holds the focus, as a person does by keys.
      await page.keyboard.press("Tab");
      await waitStill(page, quiz);
      const field = around(quiz, geometry.point(input), [140, 16]);
      const empty = await shot(page, field, path.join(work, "empty.png"));
      await typeKeys(page, keys);
      await waitStill(page, quiz);
      await page.screenshot({ path: path.join(shots, `web-panels-typed-${difficulty}.png`) });
      expectPictures(empty, await shot(page, field, path.join(work, "typed.png")), false,
                     `typing "${keys}" left the ${difficulty} input as it was`);
      expectPictures(unanswered, await shot(page, button, path.join(work, "typed-button.png")), true,
                     `typing "${keys}" answered the question (${difficulty})`);
      await page.keyboard.press("Enter");
      await waitStill(page, quiz);
      // A right answer brings the next question at once, with no correction.
      expectPictures(unanswered, await shot(page, button, path.join(work, "after-answer.png")), true,
                     `"${keys}" was not taken as the first seed's name (${difficulty})`);
      expectPictures(firstSeed, await shot(page, seedPatch, path.join(work, "next-seed.png")), false,
                     `the next question did not come after "${keys}" (${difficulty})`);
      await page.close();
    }
    log("the list found the first seed by its first letters, the text box took its Czech name");
  },

  async "narrow-page"(browser) {
    const geometry = lookGeometry("panels");
    const viewport = { width: 560, height: 420 };
    const page = await browser.newPage({ viewport });
    await page.goto(`${baseUrl}/panels.html`);
    await page.waitForFunction(() => window.zrnovkaProgram !== undefined && window.zrnovkaRoomAsked.length >= 1,
                               null, { timeout: waitLimit });
    await sleep(500);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.zrnovkaRoomAsked.length >= 2, null, { timeout: waitLimit });
    await sleep(1000);
    const { asked, drawn, screen } = await page.evaluate(() => {
      const canvas = document.getElementById("screen");
      return {
        asked: window.zrnovkaRoomAsked,
        drawn: Element.prototype.getBoundingClientRect.call(canvas).toJSON(),
        screen: [canvas.clientWidth, canvas.clientHeight],
      };
    });
    const outer = asked.reduce((largest, room) => (room.width > largest.width ? room : largest));
    const scale = Math.min(viewport.width / outer.width, viewport.height / outer.height);
    // The screen is drawn scaled by one factor both ways, to the page's size, and the quiz
    // window, in its middle, then lies wholly on the page.
    if (Math.abs(drawn.width / screen[0] - scale) > 0.001 || Math.abs(drawn.height / screen[1] - scale) > 0.001)
      fail(`the screen is drawn at ${drawn.width}x${drawn.height} for ${screen[0]}x${screen[1]}, not scaled by ${scale}`);
    const quiz = await clientArea(page, geometry.quiz);
    const scaled = area => ({ x: area.x * scale, y: area.y * scale, width: area.width * scale, height: area.height * scale });
    const onPage = scaled(quiz);
    if (onPage.x < 0 || onPage.y < 0 || onPage.x + onPage.width > viewport.width + 1 ||
        onPage.y + onPage.height > viewport.height + 1)
      fail(`the quiz window (${JSON.stringify(onPage)} on the page) is not wholly on the page`);
    await waitStill(page, onPage);
    await page.screenshot({ path: path.join(shots, "web-panels-narrow.png") });
    // The confirm button, clicked where it is drawn: the question is answered (empty).
    const button = scaled(around(quiz, geometry.point("AT_CONFIRM"), [40, 12]));
    const unanswered = await shot(page, button, path.join(work, "unanswered.png"));
    const [x, y] = geometry.point("AT_CONFIRM");
    await page.mouse.click((quiz.x + x) * scale, (quiz.y + y) * scale);
    await waitStill(page, onPage);
    expectPictures(unanswered, await shot(page, button, path.join(work, "answered.png")), false,
                   "a click on the scaled confirm button did not answer the question");
    log(`the windows, ${outer.width}x${outer.height} with their frame, are drawn at ${scale.toFixed(3)} of their size`);
    await page.close();
  },

  async "stale-keys"(browser) {
    const { page, quiz, button, unanswered } = await firstQuestion(browser);
    const question1 = await shot(page, quiz, path.join(work, "question1.png"));
    // The page frozen for a while, as by a long load, while Enter is pressed five times: the
    // first two, handled before the next question's load, answer the question (empty, so
    // wrongly) and go on to the second; the three typed "into the freeze" are dropped.
    const devtools = await page.context().newCDPSession(page);
    const frozen = page.evaluate(() => {
      const end = performance.now() + 1500;
      while (performance.now() < end);
    });
    await sleep(300);
    const enter = { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 };
    const presses = [];
    for (let press = 0; press < 5; ++press) {
      presses.push(devtools.send("Input.dispatchKeyEvent", { type: "keyDown", text: "\r", ...enter }));
      presses.push(devtools.send("Input.dispatchKeyEvent", { type: "keyUp", ...enter }));
    }
    await frozen;
    await Promise.all(presses);
    await waitStill(page, quiz);
    await shot(page, { x: 0, y: 0, width: 1024, height: 768 }, path.join(shots, "web-panels-after-frozen-keys.png"));
    expectPictures(question1, await shot(page, quiz, path.join(work, "question2.png")), false,
                   "the keys typed before the load did not go on to the second question");
    expectPictures(unanswered, await shot(page, button, path.join(work, "after-freeze.png")), true,
                   "a key typed during the load answered the second question (the button no longer says OK)");
    await page.keyboard.press("Enter");
    await waitStill(page, quiz);
    expectPictures(unanswered, await shot(page, button, path.join(work, "answered.png")), false,
                   "the button looks the same on the correction as on the question");
    log("the three keys pressed during the load were dropped");
    await page.close();
  },
};

// A whole game by Enter in one look: every answer empty (so wrong), every question
// confirmed, until the start page comes back with the result; the first seed's question
// and its correction held against the references, which show it.
function gameIn(look) {
  return async browser => {
    const geometry = lookGeometry(look);
    const startText = path.join(work, `${look}-start-text`);
    const quizText = path.join(work, `${look}-quiz-text`);
    const page = await openLook(browser, look);
    const start = await clientArea(page, geometry.start);
    await compareWithReference(page, start, `${look}-start-difficulty`, startText);
    await page.keyboard.press("Enter");
    const quiz = await clientArea(page, geometry.quiz);
    await waitStill(page, quiz);
    const splashStart = geometry.point("AT_SPLASH_START");
    if (splashStart) {
      await compareWithReference(page, quiz, `${look}-quiz-splash-panel`, quizText);
      await click(page, quiz, splashStart);
      await waitStill(page, quiz);
    }
    const { firstSeed, seedPatch } = firstSeedPatch(look, geometry, quiz);
    let presses = 0;
    let compared = false;
    for (;;) {
      await sleep(600); // slowly enough that no key falls into a question's load
      if (matchesReference(await shot(page, start, path.join(work, "start.png")), `${look}-start-result`, startText))
        break;
      if (presses >= 200)
        fail("200 presses of Enter did not end the game");
      if (!compared && differingPixels(await shot(page, seedPatch, path.join(work, "patch.png")), firstSeed) === 0) {
        await compareWithReference(page, quiz, `${look}-quiz-question-list`, quizText);
        await page.screenshot({ path: path.join(shots, `web-${look}-quiz.png`) });
        await page.keyboard.press("Enter");
        await compareWithReference(page, quiz, `${look}-quiz-correction`, quizText);
        await page.screenshot({ path: path.join(shots, `web-${look}-correction.png`) });
        compared = true;
      }
      await page.keyboard.press("Enter");
      ++presses;
    }
    if (!compared)
      fail("the first seed's question never showed");
    await compareWithReference(page, start, `${look}-start-result`, startText);
    await page.screenshot({ path: path.join(shots, `web-${look}-result.png`) });
    log(`the game ended after ${presses} presses of Enter`);
    // "Znovu", then the advanced difficulty: the first seed's question shows its text box.
    await click(page, start, geometry.point("AT_ZNOVU"));
    await sleep(1000);
    await click(page, start, geometry.point("AT_RADIO2"));
    await click(page, start, geometry.point("AT_OK"));
    await waitStill(page, quiz);
    await compareWithReference(page, quiz, `${look}-quiz-question-text`, quizText);
    await page.screenshot({ path: path.join(shots, `web-${look}-advanced.png`) });
    await page.close();
  };
}
for (const look of execFileSync(geometryTool, { encoding: "utf8" }).trim().split("\n"))
  scenarios[`game-${look}`] = gameIn(look);

let baseUrl;

async function main() {
  const served = await serveAndBrowse(site, 18000 + (process.pid % 1000));
  baseUrl = served.baseUrl;
  let failed = 0;
  try {
    for (const [name, run] of Object.entries(scenarios)) {
      if (chosen.length > 0 && !chosen.includes(name))
        continue;
      scenario = name;
      try {
        await run(served.browser);
        log("passed");
      } catch (error) {
        ++failed;
        log(`FAILED: ${error instanceof Failure ? error.message : error.stack}`);
      }
    }
  } finally {
    await served.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed > 0 ? 1 : 0);
}

main().catch(error => {
  console.error(error);
  process.exit(1);
});
