// How far apart two pictures are, measured in a browser page (which decodes PNG for us): the
// mean difference of their red, green and blue values over every pixel, 0 (the same) to 255,
// after scaling the second to the first's size; and the same for each cell of a 4 x 4 grid,
// so a part of the picture gone wrong is not hidden by the rest being right.
'use strict';
const fs = require('node:fs');

async function difference(browser, fileA, fileB) {
  const page = await browser.newPage();
  try {
    const urls = [fileA, fileB].map((f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64'));
    return await page.evaluate(async ([a, b]) => {
      const load = (url) => new Promise((resolve, reject) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.onerror = () => reject(new Error('not a picture'));
        image.src = url;
      });
      const [first, second] = await Promise.all([load(a), load(b)]);
      const w = first.naturalWidth, h = first.naturalHeight;
      const pixels = (image) => {
        const canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0, w, h);
        return context.getImageData(0, 0, w, h).data;
      };
      const p = pixels(first), q = pixels(second);
      const cells = new Array(16).fill(0), counts = new Array(16).fill(0);
      let total = 0;
      for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
          const i = 4 * (y * w + x);
          const d = (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2])) / 3;
          const cell = 4 * Math.min(3, Math.floor(4 * y / h)) + Math.min(3, Math.floor(4 * x / w));
          cells[cell] += d;
          counts[cell]++;
          total += d;
        }
      }
      return { mean: total / (w * h), worstCell: Math.max(...cells.map((c, i) => c / counts[i])) };
    }, urls);
  } finally {
    await page.close();
  }
}

module.exports = { difference };
