// The page's canvas against the screen it is shown on (page_test.js, controls_test.js).
'use strict';

/// The canvas's pixels and its shown size in CSS pixels, the screen's pixels per CSS pixel,
/// and how many canvas pixels differ from the game's frame drawn whole, afresh, onto a canvas
/// of the same size: the rectangles drawn one after another must add up to that (no seam, no
/// part left from an earlier picture). The browser's filter may round a pixel of a part one
/// level away from the same pixel of the whole (some tens of pixels in millions): only a
/// difference of more than `slack` levels counts.
function canvasState(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    const fresh = document.createElement('canvas');
    fresh.width = c.width;
    fresh.height = c.height;
    window.plinkPaintWhole(fresh);
    const a = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const b = fresh.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const slack = 2;
    let differ = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (Math.abs(a[i] - b[i]) > slack || Math.abs(a[i + 1] - b[i + 1]) > slack || Math.abs(a[i + 2] - b[i + 2]) > slack) {
        ++differ;
      }
    }
    return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height,
             density: window.devicePixelRatio, differ };
  });
}

/// What is wrong with the canvas in `state` (none: an empty list). Its pixels are never fewer
/// than the game's 794 x 538, nor than the screen pixels it is shown on; no more than those
/// where they are more (a pixel of rounding: more would have the browser scale the picture
/// again); the game's shape; in step with the frame.
function canvasProblems(state) {
  const problems = [];
  const screenWidth = state.cssWidth * state.density, screenHeight = state.cssHeight * state.density;
  const size = `${state.width} x ${state.height} pixels shown on ${screenWidth} x ${screenHeight} screen pixels`;
  if (state.width < 794 || state.height < 538) problems.push(`the canvas has fewer than 794 x 538 pixels: ${size}`);
  if (state.width < screenWidth - 1 || state.height < screenHeight - 1) problems.push(`the canvas has fewer pixels than the screen shows it with: ${size}`);
  if ((screenWidth > 794 && state.width > screenWidth + 1) || (screenHeight > 538 && state.height > screenHeight + 1)) {
    problems.push(`the canvas has more pixels than the screen shows: ${size}`);
  }
  if (Math.abs(state.width / state.height - 794 / 538) > 0.005) problems.push(`the canvas lost the game's shape: ${size}`);
  if (Math.abs(state.cssWidth / state.cssHeight - 794 / 538) > 0.01) problems.push(`the shown canvas lost the game's shape: ${size}`);
  if (state.differ !== 0) problems.push(`${state.differ} canvas pixels differ from the frame drawn whole by more than two levels`);
  return problems;
}

/// How sharp a part of a picture is: the mean difference, in grey levels, between each pixel
/// and its right and lower neighbours. Blur lowers it.
function sharpness(picture, left, top, width, height) {
  const grey = (x, y) => {
    const i = (y * picture.width + x) * 4;
    return 0.299 * picture.data[i] + 0.587 * picture.data[i + 1] + 0.114 * picture.data[i + 2];
  };
  let sum = 0, count = 0;
  for (let y = top; y < top + height - 1; ++y) {
    for (let x = left; x < left + width - 1; ++x) {
      const g = grey(x, y);
      sum += Math.abs(grey(x + 1, y) - g) + Math.abs(grey(x, y + 1) - g);
      ++count;
    }
  }
  return count ? sum / count : 0;
}

module.exports = { canvasState, canvasProblems, sharpness };
