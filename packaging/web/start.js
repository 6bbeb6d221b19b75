// Starts a quiz program, built by emscripten with Qt's wasm platform, on its page's canvas,
// which is the program's screen. When the page is smaller than the windows the program asks
// room for (desktop/WasmPlatform.cpp), the screen is made as large as they need and drawn
// scaled down to the page, its proportions kept.
"use strict";

function startProgram(program) {
  const canvas = document.getElementById("screen");
  const status = document.getElementById("status");
  const needed = { width: 0, height: 0 };
  let instance = null;

  function fit() {
    const scale = Math.min(1, window.innerWidth / needed.width, window.innerHeight / needed.height);
    canvas.style.width = `${window.innerWidth / scale}px`;
    canvas.style.height = `${window.innerHeight / scale}px`;
    canvas.style.transform = scale < 1 ? `scale(${scale})` : "";
    if (instance)
      instance.qtResizeContainerElement(canvas);
  }
  fit();
  window.addEventListener("resize", fit);

  createQtAppInstance({
    qtCanvasElements: [canvas],
    thisProgram: program,
    arguments: [],
    // Called by the program before each window is first placed, while it starts too.
    zrnovkaFitAround(width, height) {
      instance = this;
      needed.width = Math.max(needed.width, width);
      needed.height = Math.max(needed.height, height);
      fit();
    },
    print: text => console.log(text),
    printErr: text => console.error(text),
    setStatus: text => { status.textContent = text ? "Zrnovka se načítá…" : ""; },
    onAbort: what => { status.textContent = `Zrnovka skončila chybou: ${what}`; },
    quit: () => { status.textContent = "Zrnovka skončila. Znovu ji spustíte obnovením stránky."; },
  }).then(started => {
    instance = started;
    window.zrnovkaProgram = started;
    status.textContent = "";
    canvas.focus();
  });
}
