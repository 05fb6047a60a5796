// The page's side of the web backend (linked with --js-library): input, layout, presenting
// frames with WebGL, links, the page's address and local storage. The C++ side is in
// WebBackend.cpp, BrowserLocalStorage.cpp and PageBrowser.cpp.
mergeInto(LibraryManager.library, {
  $BoltReefPage: {
    canvas: null,
    gl: null,
    webgl2: false,
    texture: null,
    textureWidth: 0,
    textureHeight: 0,
    firstFrame: false,

    isTouchDevice: function () {
      return ('ontouchstart' in window) || (navigator.maxTouchPoints || 0) > 0;
    },

    // Presents BGRA pixels (Cairo's byte order) by swapping channels in the shader. The
    // drawing buffer is kept between frames: the page presents only when something changed.
    // WebGL 2 where there is one: it uploads rectangles of the frame without copying them out.
    initGl: function (canvas) {
      var options = {alpha: false, antialias: false, depth: false, preserveDrawingBuffer: true};
      var gl = canvas.getContext('webgl2', options);
      BoltReefPage.webgl2 = !!gl;
      if (!gl) gl = canvas.getContext('webgl', options);
      if (!gl) return null;
      function shader(type, source) {
        var s = gl.createShader(type);
        gl.shaderSource(s, source);
        gl.compileShader(s);
        return s;
      }
      var program = gl.createProgram();
      gl.attachShader(program, shader(gl.VERTEX_SHADER,
        'attribute vec2 p; varying vec2 uv; void main() { uv = vec2(p.x * 0.5 + 0.5, 0.5 - p.y * 0.5); gl_Position = vec4(p, 0.0, 1.0); }'));
      gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
        'precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = vec4(texture2D(t, uv).bgr, 1.0); }'));
      gl.linkProgram(program);
      gl.useProgram(program);
      var buffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
      var location = gl.getAttribLocation(program, 'p');
      gl.enableVertexAttribArray(location);
      gl.vertexAttribPointer(location, 2, gl.FLOAT, false, 0, 0);
      BoltReefPage.texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, BoltReefPage.texture);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 4);
      return gl;
    },
  },

  boltreef_page_install__deps: ['$BoltReefPage'],
  boltreef_page_install: function () {
    var canvas = Module['canvas'] || document.getElementById('canvas');
    BoltReefPage.canvas = canvas;
    BoltReefPage.gl = BoltReefPage.initGl(canvas);
    if (!BoltReefPage.gl) console.error('Bolt Reef: this browser gives the page no WebGL; nothing can be drawn');

    function canvasPoint(e) {
      var rect = canvas.getBoundingClientRect();
      return [e.clientX - rect.left, e.clientY - rect.top];
    }
    // Mouse, pen and touch arrive as pointer events; phase 0 down, 1 move, 2 up, 3 left.
    function pointer(phase) {
      return function (e) {
        if (e.pointerType === 'mouse' && e.button !== 0 && phase !== 1) return;
        var p = canvasPoint(e);
        if (phase === 0 && canvas.setPointerCapture) {
          try { canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
        }
        _boltreef_page_pointer(phase, p[0], p[1], e.pointerType === 'mouse' ? 0 : 1);
        // A mouse press goes on to the browser's mousedown, the gesture on which the sound
        // starts (cancelling the press would cancel that event too).
        if (e.pointerType !== 'mouse' || phase !== 0) e.preventDefault();
      };
    }
    canvas.addEventListener('pointerdown', pointer(0));
    canvas.addEventListener('pointermove', pointer(1));
    canvas.addEventListener('pointerup', pointer(2));
    canvas.addEventListener('pointercancel', pointer(2));
    canvas.addEventListener('pointerleave', function (e) { if (e.pointerType === 'mouse') _boltreef_page_pointer(3, 0, 0, 0); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // No scrolling, no pinch or double-tap zoom: the page is the game.
    var still = function (e) { e.preventDefault(); };
    document.addEventListener('touchmove', still, {passive: false});
    document.addEventListener('gesturestart', still);
    document.addEventListener('dblclick', still);

    function key(down) {
      return function (e) {
        if (e.ctrlKey || e.metaKey) return;  // the browser's own shortcuts
        if (_boltreef_page_key(down, e.keyCode || 0)) e.preventDefault();
      };
    }
    window.addEventListener('keydown', key(1));
    window.addEventListener('keyup', key(0));
    window.addEventListener('blur', function () { _boltreef_page_focus(0); });
    window.addEventListener('focus', function () { _boltreef_page_focus(1); });
    document.addEventListener('visibilitychange', function () { _boltreef_page_focus(document.hidden ? 0 : 1); });

    function resize() {
      _boltreef_page_resize(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1,
                            BoltReefPage.isTouchDevice() ? 1 : 0);
    }
    window.addEventListener('resize', resize);
    window.addEventListener('orientationchange', resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    resize();
  },

  boltreef_page_apply_layout__deps: ['$BoltReefPage'],
  // The bars beside a 4:3 stage keep the page's own deep blue (index.html), the colour of the
  // water in every scene.
  boltreef_page_apply_layout: function (left, top, width, height, pixelWidth, pixelHeight, turnHint) {
    var canvas = BoltReefPage.canvas;
    var style = canvas.style;
    style.position = 'absolute';
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    if (canvas.width !== pixelWidth) canvas.width = pixelWidth;
    if (canvas.height !== pixelHeight) canvas.height = pixelHeight;
    var hint = document.getElementById('turn-hint');
    if (hint) hint.style.display = turnHint ? 'block' : 'none';
  },

  boltreef_page_present__deps: ['$BoltReefPage'],
  boltreef_page_present: function (pixels, width, height, stride, boxes, count) {
    var gl = BoltReefPage.gl;
    if (!gl) return;
    gl.bindTexture(gl.TEXTURE_2D, BoltReefPage.texture);
    var whole = BoltReefPage.textureWidth !== width || BoltReefPage.textureHeight !== height;
    var at = boxes >> 2;  // box i: HEAP32[at + 4 * i ...], left, top, right, bottom
    if (BoltReefPage.webgl2) {
      // The frame's rows are `stride` pixels apart: each rectangle goes straight from the heap.
      gl.pixelStorei(gl.UNPACK_ROW_LENGTH, stride);
      if (whole) {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, HEAPU8, pixels);
        BoltReefPage.textureWidth = width;
        BoltReefPage.textureHeight = height;
      } else {
        for (var i = at; i < at + 4 * count; i += 4) {
          var x = HEAP32[i], y = HEAP32[i + 1];
          gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, HEAP32[i + 2] - x, HEAP32[i + 3] - y, gl.RGBA, gl.UNSIGNED_BYTE,
                           HEAPU8, pixels + (y * stride + x) * 4);
        }
      }
    } else {
      // WebGL 1: whole rows, from the first changed to the last.
      var top = height, bottom = 0;
      for (var j = at; j < at + 4 * count; j += 4) {
        top = Math.min(top, HEAP32[j + 1]);
        bottom = Math.max(bottom, HEAP32[j + 3]);
      }
      if (whole) {
        top = 0;
        bottom = height;
      }
      var rows = bottom - top;
      var bytes = HEAPU8.subarray(pixels + top * stride * 4, pixels + bottom * stride * 4);
      if (stride !== width) {
        bytes = new Uint8Array(width * rows * 4);
        for (var row = 0; row < rows; ++row) {
          var from = pixels + (top + row) * stride * 4;
          bytes.set(HEAPU8.subarray(from, from + width * 4), row * width * 4);
        }
      }
      if (whole) {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
        BoltReefPage.textureWidth = width;
        BoltReefPage.textureHeight = height;
      } else if (rows > 0) {
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, top, width, rows, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
      }
    }
    gl.viewport(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    if (!BoltReefPage.firstFrame) {
      BoltReefPage.firstFrame = true;
      // For the page (it hides the progress bar) and for browser tests.
      window.boltreefFirstFrameMs = performance.now();
      window.dispatchEvent(new Event('boltreef-first-frame'));
    }
  },

  boltreef_page_open: function (url, target) {
    window.open(UTF8ToString(url), UTF8ToString(target));
  },

  boltreef_page_address: function () {
    return allocateUTF8(String(window.location.href));
  },

  // Local storage; it may be missing or refuse (private modes, full quota): 0 / -1 then.
  boltreef_page_storage_available: function () {
    try {
      var probe = '__boltreef_probe__';
      window.localStorage.setItem(probe, probe);
      window.localStorage.removeItem(probe);
      return 1;
    } catch (e) {
      return 0;
    }
  },
  boltreef_page_storage_get: function (key) {
    try {
      var value = window.localStorage.getItem(UTF8ToString(key));
      return value === null ? 0 : allocateUTF8(value);
    } catch (e) {
      return 0;
    }
  },
  boltreef_page_storage_set: function (key, value) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  boltreef_page_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
