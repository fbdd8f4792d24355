// The memory curve of a review task. The host gives {"number": the review point being worked
// on (0 the first memorisation, 1 the first review point…), "height": the curve's height in
// points} at the start ("initPage") and again whenever the task changes ("pageRefresh"); an
// empty object means there is no task. Points before "number" are done, "number" is the
// current one, the rest are to come.
(function () {
  'use strict';

  const DONE = '#289B62';
  const CURRENT = '#ED8515';
  const LATER = '#B7B7B7';
  // The first memorisation and five review points, or as many as the task has reached.
  const SHOWN_POINTS = 6;
  const DEFAULT_HEIGHT = 182;

  const canvas = document.getElementById('curve');
  const text = document.getElementById('curve-text');

  const memory = {params: null, refreshCount: 0, current: null, points: 0};
  window.memory = memory;

  // The point's name as the task's row says it.
  function pointName(index) {
    return index === 0 ? '初次记忆点' : '第' + index + '个复习点';
  }

  // The review point being worked on, or null when there is none (no task, or no number).
  function currentOf(data) {
    const n = data && typeof data === 'object' ? Number(data.number) : NaN;
    return Number.isInteger(n) && n >= 0 ? n : null;
  }

  function heightOf(data) {
    const h = data && typeof data === 'object' ? Number(data.height) : NaN;
    return Number.isFinite(h) && h > 0 ? h : DEFAULT_HEIGHT;
  }

  function describe(current) {
    if (current === null)
      return '记忆曲线';
    const done = [];
    for (let i = 0; i < current; ++i)
      done.push(pointName(i));
    return '记忆曲线：' + (done.length ? '已完成' + done.join('、') + '，' : '') + '当前为' + pointName(current);
  }

  function draw() {
    const data = memory.params;
    const current = currentOf(data);
    const points = Math.max(SHOWN_POINTS, current === null ? 0 : current + 1);
    memory.current = current;
    memory.points = points;

    const width = Math.max(120, window.innerWidth || 375);
    const height = heightOf(data);
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);

    // The forgetting curve: memory fades fast, then slowly.
    const left = 10;
    const right = width - 10;
    const top = 20;
    const bottom = height - 20;
    g.strokeStyle = DONE;
    g.lineWidth = 2;
    g.beginPath();
    for (let x = 0; x <= right - left; x += 4) {
      const y = bottom - (bottom - top) * Math.exp(-x / 90);
      if (x === 0)
        g.moveTo(left + x, y);
      else
        g.lineTo(left + x, y);
    }
    g.stroke();

    // The review points along the bottom.
    const step = points > 1 ? (right - left - 10) / (points - 1) : 0;
    for (let p = 0; p < points; ++p) {
      g.fillStyle = current === null ? LATER : p < current ? DONE : p === current ? CURRENT : LATER;
      g.beginPath();
      g.arc(left + 5 + p * step, height - 12, p === current ? 6 : 5, 0, 2 * Math.PI);
      g.fill();
    }
    text.textContent = describe(current);
  }

  function take(data) {
    memory.params = data && typeof data === 'object' ? data : {};
    draw();
  }

  const bridge = window.lumoraBridge;
  if (bridge) {
    bridge.registerHandler('initPage', function (data, respond) {
      take(data);
      respond({shown: true});
    });
    bridge.registerHandler('pageRefresh', function (data, respond) {
      memory.refreshCount += 1;
      take(data);
      respond({refreshed: memory.refreshCount});
    });
  }
  window.addEventListener('resize', function () {
    if (memory.params)
      draw();
  });
})();
