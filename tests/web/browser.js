// Serves a folder as static files on 127.0.0.1, as a school's web space would, and starts
// Debian's Chromium, headless, to look at it: the tests' and the benches' one way to both.
"use strict";

const { chromium } = require("playwright-core");
const { spawn } = require("child_process");

// Resolves to { baseUrl, browser, close() } once the server answers.
async function serveAndBrowse(folder, port) {
  const baseUrl = `http://127.0.0.1:${port}`;
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", folder],
                       { stdio: "ignore" });
  try {
    for (const deadline = Date.now() + 10000;;) {
      try {
        await fetch(baseUrl);
        break;
      } catch (error) {
        if (Date.now() > deadline)
          throw error;
      }
      await new Promise(resolve => setTimeout(resolve, 100));
    }
    // Chromium's sandbox cannot start as root.
    const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args });
    return {
      baseUrl,
      browser,
      async close() {
        await browser.close();
        server.kill();
      },
    };
  } catch (error) {
    server.kill();
    throw error;
  }
}

module.exports = { serveAndBrowse };
