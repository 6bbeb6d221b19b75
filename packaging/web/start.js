// Starts a quiz program, built by emscripten with Qt's wasm platform, on its page's canvas,
// which is the program's screen. When the page is smaller than the windows the program asks
// room for (desktop/WasmPlatform.cpp), the screen is made as large as they need and drawn
// scaled down to the page, its proportions kept.
"use strict";

// The picture set is obr/ beside the pages as on the desktop, and the same files in one, obr.dat,
// one after another in the order obr.txt lists them ("obr/3/7.jpg 48213": a path and its
// size a line), which a page fetches in one go while the program itself downloads. A
// teacher's set takes the sample set's place by copying files, with nothing built (the
// teacher's window exports it so). The files go into the program's file system before it
// starts; one that does not come is missing there as on a disc, and the program says so when
// it needs it.
async function fetchPictureSet() {
  const [listed, bundle] = await Promise.all([
    fetch("obr.txt").then(reply => (reply.ok ? reply.text() : ""), () => ""),
    fetch("obr.dat").then(reply => (reply.ok ? reply.arrayBuffer() : new ArrayBuffer(0)), () => new ArrayBuffer(0)),
  ]);
  const bytes = new Uint8Array(bundle);
  const files = [];
  let offset = 0;
  for (const line of listed.split("\n")) {
    const [name, size] = line.trim().split(" ");
    const length = Number(size);
    if (!name || !Number.isInteger(length) || length < 0)
      continue;
    if (name.startsWith("obr/") && !name.split("/").includes("..") && offset + length <= bytes.length)
      files.push([name, bytes.subarray(offset, offset + length)]);
    offset += length;
  }
  return files;
}

function putPictureSet(program, files) {
  for (const [name, bytes] of files) {
    program.FS.mkdirTree(`/${name.slice(0, name.lastIndexOf("/"))}`);
    program.FS.writeFile(`/${name}`, bytes);
  }
}

function startProgram(program) {
  const canvas = document.getElementById("screen");
  const status = document.getElementById("status");
  const needed = { width: 0, height: 0 };
  // The outer sizes of the windows, in the order the program asked room for them; the tests
  // find the windows on the screen by them.
  window.zrnovkaRoomAsked = [];
  let instance = null;
  let scale = 1;

  // Qt reads the screen's size and the pointer's place on it through getBoundingClientRect
  // and clientX/Y, which the scaling changes: it is shown them unscaled. (The canvas is at
  // the page's top left corner.)
  canvas.getBoundingClientRect = function () {
    const drawn = Element.prototype.getBoundingClientRect.call(this);
    return new DOMRect(drawn.left, drawn.top, drawn.width / scale, drawn.height / scale);
  };
  for (const kind of [ "mousedown", "mouseup", "mousemove", "click", "dblclick", "contextmenu", "wheel" ])
    window.addEventListener(kind, event => {
      if (scale === 1)
        return;
      Object.defineProperty(event, "clientX", { value: event.clientX / scale });
      Object.defineProperty(event, "clientY", { value: event.clientY / scale });
    }, { capture: true });

  function fit() {
    scale = Math.min(1, window.innerWidth / needed.width, window.innerHeight / needed.height);
    canvas.style.width = `${window.innerWidth / scale}px`;
    canvas.style.height = `${window.innerHeight / scale}px`;
    canvas.style.transform = scale < 1 ? `scale(${scale})` : "";
    if (instance)
      instance.qtResizeContainerElement(canvas);
  }
  fit();
  window.addEventListener("resize", fit);

  const pictureSet = fetchPictureSet();
  createQtAppInstance({
    qtCanvasElements: [canvas],
    thisProgram: program,
    arguments: [],
    preRun: [started => {
      started.addRunDependency("picture-set");
      pictureSet.then(files => putPictureSet(started, files))
        .finally(() => started.removeRunDependency("picture-set"));
    }],
    // Called by the program before each window is first placed, while it starts too.
    zrnovkaFitAround(width, height) {
      instance = this;
      window.zrnovkaRoomAsked.push({ width, height });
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
